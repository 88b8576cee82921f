/*
 * Turns the text given to the tool into a level document. A whole number is taken as a registry
 * id, otherwise the text is a path, and if nothing exists there it is tried as a registry base
 * name. A file named just 12 is therefore reached only as ./12 or the like.
 */
#include "LevelDocument.h"

#include "world/levels/EmbedLevelList.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace {

std::optional<int> parseId(const std::string& text) {
    int id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The number must fill the whole text: "12a" stops early and gives nothing, as do empty or
    // overflowing texts. "-3" does parse and is refused later by the range check.
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return id;
}

bool isScene(int levelId) {
    const auto& ids = EmbedLevelList::i();
    for (const int scene :
         {ids.lev0000blank, ids.levIntro, ids.levOutro, ids.levbetweenWorlds1_2, ids.levbetweenWorlds2_3,
          ids.levbetweenWorlds3_4, ids.levbetweenWorldsIntro, ids.levbetweenWorldsOutro})
        if (levelId == scene)
            return true;
    return false;
}

LevelDocument fromRegistry(int levelId) {
    const auto& documents = EmbedLevelList::levelList();
    if (levelId < 0 || levelId >= static_cast<int>(documents.size()))
        throw std::runtime_error("no level with id " + std::to_string(levelId));
    // One id indexes both lists, which is why the range is checked first.
    return {levelId, EmbedLevelList::fileNames()[static_cast<std::size_t>(levelId)],
            documents[static_cast<std::size_t>(levelId)], isScene(levelId)};
}

} // namespace

LevelDocument LevelDocument::open(const std::string& idOrPath) {
    // Called for its effect alone, before ids are looked up.
    EmbedLevelList::levelList();
    if (const auto id = parseId(idOrPath))
        return fromRegistry(*id);
    const std::filesystem::path path(idOrPath);
    if (!std::filesystem::exists(path)) {
        // A bare base name also finds its registry level.
        if (const auto id = EmbedLevelList::idOf(idOrPath))
            return fromRegistry(*id);
        throw std::runtime_error("no level file " + idOrPath);
    }
    LevelDocument document;
    document.fileName = path.stem().string();
    document.xml = std::make_shared<const platform::Xml>(platform::Xml::load(path));
    // The file's own text is played even if the registry has a level of that name; only id and
    // scene flag are borrowed. Without a match they stay -1 and false.
    if (const auto id = EmbedLevelList::idOf(document.fileName)) {
        document.levelId = *id;
        document.scene = isScene(*id);
    }
    return document;
}

std::vector<LevelDocument> LevelDocument::registry() {
    std::vector<LevelDocument> all;
    const auto count = static_cast<int>(EmbedLevelList::levelList().size());
    all.reserve(static_cast<std::size_t>(count));
    for (int id = 0; id < count; ++id)
        all.push_back(fromRegistry(id));
    return all;
}
