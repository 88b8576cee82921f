/*
 * Parses the built-in level files once, on first use, into three parallel lists that share the
 * level id as index. The id fields live in a static of their own, which can be read before that
 * and is filled as the last step of the build.
 */
#include "world/levels/EmbedLevelList.h"

EmbedLevelIds& EmbedLevelList::i() {
    static EmbedLevelIds ids;
    return ids;
}

EmbedLevelList::Registry& EmbedLevelList::registry() {
    static Registry built = [] {
        Registry registry;
        for (const EmbeddedLevelFile& file : embeddedLevelFiles()) {
            registry.documents.push_back(
                std::make_shared<const platform::Xml>(platform::Xml::parse(file.text, file.baseName)));
            registry.names.emplace_back(file.displayName);
            registry.files.emplace_back(file.baseName);
        }
        // Runs after the loop, so a parse that throws leaves the ids unassigned and the next call
        // builds again.
        i().assign();
        return registry;
    }();
    return built;
}

const std::vector<std::shared_ptr<const platform::Xml>>& EmbedLevelList::levelList() {
    return registry().documents;
}

const std::vector<std::string>& EmbedLevelList::levelNames() {
    return registry().names;
}

const std::vector<std::string>& EmbedLevelList::fileNames() {
    return registry().files;
}

std::optional<int> EmbedLevelList::idOf(const std::string& baseName) {
    const auto& names = fileNames();
    for (std::size_t id = 0; id < names.size(); ++id)
        if (names[id] == baseName)
            return static_cast<int>(id);
    return std::nullopt;
}
