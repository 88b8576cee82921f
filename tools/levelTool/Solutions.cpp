/*
 * Keeps a level's solutions in memory and converts them to and from their XML document. Loading
 * checks every card's frames and every character name, and throws on the first bad one instead of
 * returning part of the file. Saving writes the form that loading reads, with a click stored as a
 * press alone. Characters are told apart by address, so a Solution must point at one of the shared
 * Character constants.
 */
#include "Solutions.h"

#include "core/Character.h"
#include "platform/base/Xml.h"

#include <algorithm>
#include <stdexcept>

using platform::Xml;

namespace {

const Character* characterNamed(std::string_view name) {
    for (const Character* character : {&Character::FIREBALL, &Character::DART})
        if (name == characterName(*character))
            return character;
    return nullptr;
}

// The fallback passes the same check as a read value, so a fallback of -1 makes the attribute
// required.
int frameOf(pugi::xml_node card, const char* attribute, int fallback) {
    const int frame = Xml::integer(card, attribute, fallback);
    if (frame < 0)
        throw std::runtime_error(std::string("a card's ") + attribute + " frame is negative");
    return frame;
}

// Frame 0 is the launch, so `last` starts at 0 and the first press must be at 1 or later. After a
// card with press 12 and release 20, a press at 20 is refused and one at 21 is taken. A release
// equal to its press is allowed.
ShotTiming readShot(pugi::xml_node shotNode) {
    ShotTiming shot;
    int last = 0;
    for (const pugi::xml_node card : shotNode.children("card")) {
        const int press = frameOf(card, "press", -1);
        const int release = frameOf(card, "release", press);
        // The deck takes cards in order, so a card pressed before the last one's release is no shot at all.
        if (press <= last || release < press)
            throw std::runtime_error("a shot's frames must rise");
        shot.cards.push_back({press, release});
        last = release;
    }
    return shot;
}

} // namespace

// Any character other than DART gives "FIREBALL".
const char* characterName(const Character& character) {
    return &character == &Character::DART ? "DART" : "FIREBALL";
}

const Solution* LevelSolutions::find(const Character& character) const {
    const auto found = std::find_if(solutions.begin(), solutions.end(),
                                    [&](const Solution& solution) { return solution.character == &character; });
    // The pointer leads into `solutions`, so a later `replace` can leave it dangling.
    return found == solutions.end() ? nullptr : &*found;
}

// Adds the solution when the character has none yet. Sorting by character index keeps the saved
// order independent of the order of calls; it dereferences `character`, which must not be null.
void LevelSolutions::replace(Solution solution) {
    std::erase_if(solutions, [&](const Solution& old) { return old.character == solution.character; });
    solutions.push_back(std::move(solution));
    std::sort(solutions.begin(), solutions.end(),
              [](const Solution& a, const Solution& b) { return a.character->index() < b.character->index(); });
}

std::filesystem::path LevelSolutions::fileFor(const std::filesystem::path& folder, const std::string& level) {
    return folder / (level + ".xml");
}

std::optional<LevelSolutions> LevelSolutions::load(const std::filesystem::path& folder, const std::string& level) {
    const auto file = fileFor(folder, level);
    if (!std::filesystem::exists(file))
        return std::nullopt;
    const Xml xml = Xml::load(file);
    LevelSolutions read{Xml::text(xml.root(), "level", level), {}};
    for (const pugi::xml_node node : xml.root().children("solution")) {
        Solution solution;
        solution.character = characterNamed(Xml::text(node, "character"));
        if (!solution.character)
            throw std::runtime_error(file.string() + ": unknown character " + Xml::text(node, "character"));
        solution.finish = Xml::text(node, "finish");
        solution.narrowestWindow = Xml::integer(node, "narrowestWindow");
        try {
            for (const pugi::xml_node shot : node.children("shot"))
                solution.shots.push_back(readShot(shot));
        } catch (const std::runtime_error& error) {
            // Adds the file's path, which the frame checks do not know.
            throw std::runtime_error(file.string() + ": " + error.what());
        }
        read.solutions.push_back(std::move(solution));
    }
    return read;
}

void LevelSolutions::save(const std::filesystem::path& folder) const {
    Xml xml = Xml::withRoot("solutions");
    Xml::set(xml.root(), "level", level);
    for (const Solution& solution : solutions) {
        auto node = xml.root().append_child("solution");
        Xml::set(node, "character", characterName(*solution.character));
        Xml::set(node, "finish", solution.finish);
        Xml::set(node, "narrowestWindow", solution.narrowestWindow);
        for (const ShotTiming& shot : solution.shots) {
            auto shotNode = node.append_child("shot");
            for (const CardTiming& card : shot.cards) {
                auto cardNode = shotNode.append_child("card");
                Xml::set(cardNode, "press", card.press);
                // Loading falls back to the press, so {23, 23} is written as press 23 alone and
                // reads back the same.
                if (card.release != card.press)
                    Xml::set(cardNode, "release", card.release);
            }
        }
    }
    std::filesystem::create_directories(folder);
    xml.save(fileFor(folder, level));
}
