/*
 * Turns an edited level into an XML document, has it parsed into a playable level, and tells what
 * the edit loses on the way. generateLevelXml() writes the level's own attributes, then abilities,
 * objects and island skins as child elements, and testXML() feeds that same document to the
 * parser. Angles are radians in the editor and degrees in the document. lostOnReading() is a
 * separate list of losses, so a change to what is written or read has to be carried over to it by
 * hand.
 */
#include "screens/levelEditor/LevelEditorModel.h"

#include "core/Character.h"
#include "screens/levelEditor/EditorObject.h"
#include "world/levels/Level.h"
#include "world/levels/XmlParser.h"

#include <numbers>
#include <stdexcept>

namespace {

constexpr double DEGREES_PER_RADIAN = 180 / std::numbers::pi;

const char* elementName(EditorKind kind) {
    switch (kind) {
    case EditorKind::StaticBox: return LevelObjects::xmlName(LevelObjects::PieceKind::StaticBox);
    case EditorKind::Water: return LevelObjects::xmlName(LevelObjects::PieceKind::Water);
    case EditorKind::MovingBarrier: return LevelObjects::xmlName(LevelObjects::PieceKind::MovingBarrier);
    case EditorKind::TriggeredDoor: return LevelObjects::xmlName(LevelObjects::PieceKind::TriggeredDoor);
    case EditorKind::TentacleBlocker: return LevelObjects::xmlName(LevelObjects::PieceKind::TentacleBlocker);
    case EditorKind::DynamicPiece: return "dynamicLevelPiece";
    case EditorKind::Apple: return "apple";
    case EditorKind::Target: return "Target";
    case EditorKind::Decal: return "Decal";
    case EditorKind::Cannon: return "Cannon";
    // A cherry has no element, so writeObject() skips it without an error and lostOnReading()
    // reports it as fruit.
    case EditorKind::Cherry: return nullptr;
    }
    return nullptr;
}

// Roundness and decal depth are not written, so a round box leaves the same element as a square
// one.
void writeObject(pugi::xml_node root, const EditorObject& object) {
    const char* name = elementName(object.kind());
    if (!name)
        return;
    pugi::xml_node element = root.append_child(name);
    if (object.kind() == EditorKind::Decal)
        platform::Xml::set(element, "name", std::string_view(object.decalName));
    platform::Xml::set(element, "x", object.pos().x);
    platform::Xml::set(element, "y", object.pos().y);
    platform::Xml::set(element, "width", object.width());
    platform::Xml::set(element, "height", object.height());
    // A quarter turn, pi / 2 in the editor, is written as 90.
    platform::Xml::set(element, "rotation", object.rotation() * DEGREES_PER_RADIAN);
    // Barriers and doors have a target from the start; another kind writes one only after
    // setTargetPos().
    if (const auto target = object.editableTargetPos()) {
        platform::Xml::set(element, "targetX", target->x);
        platform::Xml::set(element, "targetY", target->y);
    }
    // A target always names a character, the fireball if none was chosen. A decal names one only
    // if it has one, since a decal without the attribute is for every character.
    if (object.kind() == EditorKind::Target)
        platform::Xml::set(element, "forCharacter",
                           (object.character ? *object.character : Character::FIREBALL).index());
    else if (object.kind() == EditorKind::Decal && object.character)
        platform::Xml::set(element, "forCharacter", object.character->index());
}

} // namespace

platform::Xml LevelEditorModel::generateLevelXml(const EditedLevel& level) {
    platform::Xml xml = platform::Xml::withRoot("level");
    pugi::xml_node root = xml.root();
    platform::Xml::set(root, "name", std::string_view(level.levelName));
    platform::Xml::set(root, "fileName", std::string_view(level.levelFileName));
    platform::Xml::set(root, "levelStyleId", level.levelStyleId);
    for (const auto& ability : level.abilities) {
        pugi::xml_node element = root.append_child("Ability");
        platform::Xml::set(element, "angle", ability.angle * DEGREES_PER_RADIAN);
        platform::Xml::set(element, "type", static_cast<int>(ability.type));
    }
    // Objects keep their order in the list, and with it the order in which decals come back.
    for (const auto& object : level.objects)
        writeObject(root, *object);
    // Every skin gets an IslandSkins element of its own: skins 2 and 5 give two of them with one
    // Style each, not one with two.
    for (int skin : level.islandSkins)
        platform::Xml::set(root.append_child("IslandSkins").append_child("Style"), "id", skin);
    return xml;
}

void LevelEditorModel::testXML(const EditedLevel& level, Level& into) {
    const platform::Xml xml = generateLevelXml(level);
    XmlParser::parseLevelXml(xml, into);
}

std::vector<std::string> LevelEditorModel::lostOnReading(const EditedLevel& level) {
    bool rocks = false, fruit = false, roundness = false, depth = false;
    for (const auto& object : level.objects) {
        switch (object->kind()) {
        case EditorKind::DynamicPiece: rocks = true; break;
        case EditorKind::Cherry:
        case EditorKind::Apple: fruit = true; break;
        case EditorKind::Decal: depth = depth || object->zIndex != 0; break;
        default: break;
        }
        // Rocks are left out because they are reported as lost altogether: a round rock adds
        // "movable rocks" but not the note on round pieces.
        roundness = roundness || (object->round() && object->kind() != EditorKind::DynamicPiece);
    }
    std::vector<std::string> lost;
    if (rocks)
        lost.emplace_back("movable rocks");
    if (fruit)
        lost.emplace_back("fruit");
    if (roundness)
        lost.emplace_back("round pieces (they come back square)");
    if (depth)
        lost.emplace_back("decal depths (decals come back in file order)");
    return lost;
}

std::string LevelEditorModel::lostOnReadingNotice(const EditedLevel& level) {
    const auto lost = lostOnReading(level);
    // An empty text means that nothing is lost and there is nothing to tell.
    if (lost.empty())
        return {};
    std::string notice = "Saved, but the level file does not keep ";
    // The first item is tested for first, because a single item is also the last and must get no
    // "or". Three items a, b and c are joined as "a, b or c", and two as "a or b".
    for (std::size_t k = 0; k < lost.size(); ++k)
        notice += (k == 0 ? "" : k + 1 == lost.size() ? " or " : ", ") + lost[k];
    return notice + ": they will be missing when the level is opened again.";
}

// Throws for every level, so a caller that may hold this model has to expect a std::runtime_error.
void LevelEditorModel::saveLevel(const EditedLevel&) {
    throw std::runtime_error("This build keeps no level folder: levels are saved by the desktop editor.");
}
