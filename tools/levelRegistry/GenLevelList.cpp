#include "GenLevelList.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isIdentifierTail(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(),
                                        [](unsigned char c) { return c < 128 && (std::isalnum(c) || c == '_'); });
}

/// The document as a run of literals cut into pieces that every compiler accepts.
std::string literal(const std::string& text) {
    std::string out;
    constexpr std::size_t piece = 2000;
    for (std::size_t at = 0; at < text.size(); at += piece)
        out += GenLevelList::quoted(text.substr(at, piece)) + "\n";
    return out.empty() ? "\"\"" : out;
}

void writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    {
        std::ifstream existing(path, std::ios::binary);
        std::stringstream old;
        old << existing.rdbuf();
        if (existing && old.str() == text)
            return;
    }
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush())
            throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

std::string GenLevelList::quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u >= 0x20 && u < 0x7f && c != '?') {
            out += c;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", u);
            out += escape;
        }
    }
    return out + "\"";
}

GenLevelList::LevelFile GenLevelList::readLevel(const std::filesystem::path& path) {
    pugi::xml_document document;
    const auto result = document.load_file(path.c_str());
    if (!result)
        throw std::runtime_error(path.string() + ": " + result.description() + " at byte " +
                                 std::to_string(result.offset));
    pugi::xml_node root = document.document_element();
    const std::string baseName = path.stem().string();
    if (!isIdentifierTail(baseName))
        throw std::runtime_error(path.string() + ": a level's base name must be letters, digits and underscores");
    (root.attribute("fileName") ? root.attribute("fileName") : root.append_attribute("fileName"))
        .set_value(baseName.c_str());
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return {baseName, root.attribute("name").as_string(), text.str()};
}

void GenLevelList::sortLevelFiles(std::vector<std::filesystem::path>& paths) {
    std::stable_sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
        return lowered(a.stem().string()) < lowered(b.stem().string());
    });
}

std::string GenLevelList::header(const std::vector<LevelFile>& levels) {
    std::string out = "// Generated from the levels folder; do not edit.\n#pragma once\n\n#include <span>\n\n";
    out += "struct EmbeddedLevelFile {\n    const char* baseName;\n    const char* displayName;\n"
           "    const char* text;\n};\n\n";
    out += "/// Every level document, ordered by base name without regard to case: the index is the level id.\n";
    out += "std::span<const EmbeddedLevelFile> embeddedLevelFiles();\n\n";
    out += "/// One field per level file, holding its id once the registry is built and 0 before.\n";
    out += "struct EmbedLevelIds {\n";
    for (const LevelFile& level : levels)
        out += "    int lev" + level.baseName + " = 0;\n";
    out += "\n    /// Sets every field to its file's id.\n    void assign();\n};\n";
    return out;
}

std::string GenLevelList::source(const std::vector<LevelFile>& levels) {
    std::string out =
        "// Generated from the levels folder; do not edit.\n#include \"world/levels/EmbeddedLevels.h\"\n\n";
    out += "namespace {\n\nconst EmbeddedLevelFile files[] = {\n";
    for (const LevelFile& level : levels)
        out +=
            "    {" + quoted(level.baseName) + ", " + quoted(level.displayName) + ",\n" + literal(level.text) + "},\n";
    out += "};\n\n} // namespace\n\n";
    out += "std::span<const EmbeddedLevelFile> embeddedLevelFiles() {\n    return files;\n}\n\n";
    out += "void EmbedLevelIds::assign() {\n";
    for (std::size_t id = 0; id < levels.size(); ++id)
        out += "    lev" + levels[id].baseName + " = " + std::to_string(id) + ";\n";
    out += "}\n";
    return out;
}

void GenLevelList::generate(std::vector<std::filesystem::path> paths, const std::filesystem::path& outputFolder) {
    sortLevelFiles(paths);
    std::vector<LevelFile> levels;
    levels.reserve(paths.size());
    for (const auto& path : paths)
        levels.push_back(readLevel(path));
    const std::filesystem::path folder = outputFolder / "world" / "levels";
    writeIfChanged(folder / "EmbeddedLevels.h", header(levels));
    writeIfChanged(folder / "EmbeddedLevels.cpp", source(levels));
}
