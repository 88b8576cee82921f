#pragma once

#include "platform/base/Xml.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

/// A level as the tool is given it: a registry id or the path of a level document.
///
/// A document outside the registry takes the id of the registry file of the same base name, so that it plays with
/// that level's own slowed start; otherwise it has no id (-1).
struct LevelDocument {
    int levelId = -1;
    std::string fileName;
    std::shared_ptr<const platform::Xml> xml;
    /// A scene that a script drives (the blank level, the intro, the outro, the scenes between worlds): it has no
    /// targets to win.
    bool scene = false;

    /// Reads `idOrPath`; a number names a registry level. Throws `std::runtime_error` naming what is missing.
    static LevelDocument open(const std::string& idOrPath);
    /// Every level of the registry, in id order.
    static std::vector<LevelDocument> registry();
};
