#include "world/levels/XmlParser.h"

#include "core/Character.h"
#include "core/FruitEnum.h"
#include "core/utils/LogUtils.h"
#include "platform/base/NumberText.h"
#include "world/levels/ExternalConfig.h"
#include "world/levels/Level.h"

#include <cmath>
#include <sstream>

namespace {

using namespace LevelObjects;
using platform::NumberText::parseDouble;
using platform::NumberText::toInt;

constexpr double degrees = 3.14159265358979323846 / 180;
/// Rotations past half a turn occur in documents; a thousand turns do not.
constexpr double MAX_ROTATION_DEGREES = 360000;
/// The end-of-replay state change, and the length under which a replay counts as empty.
constexpr int REPLAY_END_TYPE = 2;
constexpr int SHORTEST_REPLAY_TICKS = 150;

[[noreturn]] void corrupt(pugi::xml_node node, const char* attribute, const std::string& why) {
    throw CorruptLevel(std::string(node.name()) + " " + attribute + ": " + why);
}

/// An absent or empty attribute reads as 0; anything else must be a finite decimal number.
double number(pugi::xml_node node, const char* attribute) {
    const std::string text = node.attribute(attribute).as_string();
    if (text.empty())
        return 0;
    const auto value = parseDouble(text);
    if (!value)
        corrupt(node, attribute, "\"" + text + "\" is not a finite number");
    return *value;
}

double within(pugi::xml_node node, const char* attribute, double limit) {
    const double value = number(node, attribute);
    if (std::abs(value) > limit)
        corrupt(node, attribute, platform::NumberText::format(value) + " is out of range");
    return value;
}

double halfExtent(pugi::xml_node node, const char* attribute, bool kindSizeAllowed) {
    const double value = number(node, attribute);
    if ((value < 0 && !(kindSizeAllowed && value == KIND_SIZE)) || value > MAX_HALF_EXTENT)
        corrupt(node, attribute, platform::NumberText::format(value) + " is not a size");
    return value;
}

platform::Vec2 point(pugi::xml_node node, const char* x, const char* y) {
    return {within(node, x, MAX_COORDINATE), within(node, y, MAX_COORDINATE)};
}

double rotation(pugi::xml_node node) {
    return within(node, "rotation", MAX_ROTATION_DEGREES) * degrees;
}

Placement placement(pugi::xml_node node, bool kindSizeAllowed = false) {
    return {point(node, "x", "y"), halfExtent(node, "width", kindSizeAllowed),
            halfExtent(node, "height", kindSizeAllowed), rotation(node)};
}

/// Whole numbers are read as the game converts reals: truncated.
int32_t integer(pugi::xml_node node, const char* attribute) {
    return toInt(within(node, attribute, 2147483647.0));
}

/// None when the attribute is absent or empty.
const Character* character(pugi::xml_node node) {
    if (std::string(node.attribute("forCharacter").as_string()).empty())
        return nullptr;
    return &Character::fromIndex(integer(node, "forCharacter"));
}

void readPieces(pugi::xml_node root, Level& level) {
    level.levelPieces.clear();
    const struct {
        PieceKind kind;
        bool hasTarget;
    } kinds[] = {{PieceKind::StaticBox, false},
                 {PieceKind::Water, false},
                 {PieceKind::MovingBarrier, true},
                 {PieceKind::TriggeredDoor, true},
                 {PieceKind::TentacleBlocker, false}};
    for (const auto& [kind, hasTarget] : kinds)
        for (pugi::xml_node node : root.children(xmlName(kind))) {
            Piece piece{kind, placement(node), std::nullopt, 1};
            if (hasTarget)
                piece.target = point(node, "targetX", "targetY");
            level.levelPieces.push_back(piece);
        }
}

void readTargets(pugi::xml_node root, Level& level) {
    level.targets.clear();
    for (pugi::xml_node node : root.children("Target")) {
        const platform::Vec2 pos = point(node, "x", "y");
        const double angle = rotation(node);
        if (const Character* only = character(node)) {
            level.targets.push_back({pos, angle, only});
        } else {
            level.targets.push_back({pos, angle, &Character::FIREBALL});
            level.targets.push_back({pos, angle, &Character::DART});
        }
    }
}

void readAbilities(pugi::xml_node root, Level& level) {
    level.abilities.clear();
    for (pugi::xml_node node : root.children("Ability")) {
        const int32_t type = integer(node, "type");
        const double angle = within(node, "angle", MAX_ROTATION_DEGREES) * degrees;
        if (!XmlParser::isKnownAbilityType(type)) {
            LogUtils::logError("unrecognised ability id: " + std::to_string(type));
            continue;
        }
        level.abilities.push_back({type, angle});
    }
}

void readIslandSkins(pugi::xml_node root, Level& level) {
    level.islandSkins.clear();
    for (pugi::xml_node skins : root.children("IslandSkins"))
        for (pugi::xml_node style : skins.children("Style"))
            level.islandSkins.push_back(integer(style, "id"));
    if (level.islandSkins.empty())
        level.islandSkins.push_back(0);
}

void readDecals(pugi::xml_node root, Level& level) {
    level.decals.clear();
    const ExternalConfig& config = ExternalConfig::i();
    for (pugi::xml_node node : root.children("Decal")) {
        const std::string name = node.attribute("name").as_string();
        const Placement where = placement(node, true);
        const Character* owner = character(node);
        if (config.loaded() && !config.decalKind(name)) {
            LogUtils::logError("Unrecognised Decal Name: " + name);
            continue;
        }
        if (name == "CoinLarge" && !owner) {
            level.decals.push_back({name, where, &Character::FIREBALL});
            level.decals.push_back({name, where, &Character::DART});
        } else {
            level.decals.push_back({name, where, owner});
        }
    }
}

std::string serialised(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return text.str();
}

void roundPositionTexts(pugi::xml_node node) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        const std::string name = child.name();
        if (name == "x" || name == "y") {
            const double value = parseDouble(child.text().get()).value_or(0);
            child.text().set(platform::NumberText::format(platform::NumberText::roundHalfUp(value)).c_str());
        }
        roundPositionTexts(child);
    }
}

std::string comparable(const platform::Xml& xml) {
    pugi::xml_document copy;
    copy.reset(xml.document());
    pugi::xml_node root = copy.document_element();
    while (root.first_attribute())
        root.remove_attribute(root.first_attribute());
    roundPositionTexts(copy);
    return serialised(copy);
}

} // namespace

void XmlParser::parseLevelXml(const platform::Xml& xml, Level& level, const std::string& filename) {
    const pugi::xml_node root = xml.root();
    if (!root)
        throw CorruptLevel("the document is empty");
    level.levelFileName = filename.empty() ? root.attribute("fileName").as_string() : filename;
    level.levelName = root.attribute("name").as_string();
    level.levelStyleId = integer(root, "levelStyleId");
    if (level.levelStyleId == 0)
        level.levelStyleId = 1;

    const pugi::xml_node cannon = root.child("Cannon");
    if (!cannon)
        throw CorruptLevel("the level has no Cannon");
    level.cannon = {point(cannon, "x", "y"), 60, 60, rotation(cannon)};
    level.levelOptions = LevelOptions();
    readPieces(root, level);
    readTargets(root, level);
    readAbilities(root, level);
    readIslandSkins(root, level);
    readDecals(root, level);
}

bool XmlParser::xmlHasChanged(const platform::Xml& oldXml, const platform::Xml& newXml) {
    return comparable(oldXml) != comparable(newXml);
}

bool XmlParser::isEmptyLevel(const platform::Xml* xml) {
    return !xml || xml->empty() || !xml->root().child("StaticBox");
}

bool XmlParser::isEmptyReplay(const platform::Xml* xml) {
    if (!xml || xml->empty())
        return true;
    std::vector<int32_t> ends;
    for (pugi::xml_node change : xml->root().children("stateChange"))
        if (platform::Xml::integer(change, "type") == REPLAY_END_TYPE)
            ends.push_back(platform::Xml::integer(change, "tick"));
    if (ends.empty()) {
        LogUtils::logError("Replay with no end state, I guess it's not empty.");
        return false;
    }
    if (ends.size() > 1)
        LogUtils::logError("Replay with multiple end states.");
    return ends.back() < SHORTEST_REPLAY_TICKS;
}

LevelDetails XmlParser::getLevelDetails(const platform::Xml& xml) {
    LevelDetails details;
    const pugi::xml_node node = xml.root().child("details");
    details.name = node.child("levelName").text().get();
    for (pugi::xml_node fruit : node.child("fruit").children("fruitType"))
        details.fruit.push_back(&FruitEnum::fromInt(platform::Xml::integer(fruit.text())));
    return details;
}

std::vector<LevelObjects::Cherry> XmlParser::parseCherriesXml(pugi::xml_node element, const LevelStyle* levelStyle) {
    // The numbers are element texts here; read them as attributes of a scratch node so they meet the same checks.
    std::vector<LevelObjects::Cherry> cherries;
    for (pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element)
            continue;
        pugi::xml_document scratch;
        pugi::xml_node numbers = scratch.append_child(child.name());
        const pugi::xml_node pos = child.child("pos");
        numbers.append_attribute("x") = pos.child("x").text().get();
        numbers.append_attribute("y") = pos.child("y").text().get();
        numbers.append_attribute("id") = child.child("id").text().get();
        cherries.push_back({point(numbers, "x", "y"), integer(numbers, "id"), levelStyle});
    }
    return cherries;
}

bool XmlParser::isKnownAbilityType(int type) {
    return type >= 0 && type <= 11 && type != 2;
}
