#pragma once

#include "platform/base/Xml.h"
#include "world/levels/EmbeddedLevels.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The registry of the level documents built into the game. A level id is the position of its file in the list
/// of base names sorted without regard to case; the cut scenes and the official list find their levels through
/// the id fields of `i()`, which read 0 until the registry is built.
///
/// The application builds the registry once at start-up by calling `levelList()`; every document is parsed then,
/// so that opening a level later costs only the reading of its objects.
class EmbedLevelList {
public:
    static EmbedLevelIds& i();

    /// The parsed documents by level id, built on first call.
    static const std::vector<std::shared_ptr<const platform::Xml>>& levelList();
    /// The display names by level id, as the files had them when the game was built.
    static const std::vector<std::string>& levelNames();
    /// The base names by level id.
    static const std::vector<std::string>& fileNames();
    /// The level id of a base name, or none.
    static std::optional<int> idOf(const std::string& baseName);

private:
    struct Registry {
        std::vector<std::shared_ptr<const platform::Xml>> documents;
        std::vector<std::string> names;
        std::vector<std::string> files;
    };
    static Registry& registry();
};
