// Writes the embedded level registry: one C++ source holding every level document of the levels folder, and a
// header with one id field per file.
//
// Files are ordered by base name without regard to letter case; a level's id is its position in that order, so
// saves stay valid only while the set of files stays the same. Each document's `fileName` is rewritten to its base
// name, and its `name` becomes the display name.
//
// Usage: level-registry <output folder> <level file>...

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct LevelFile {
    std::string baseName;
    std::string displayName;
    std::string text;
};

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool isIdentifierTail(const std::string& name) {
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

/// A C++ string literal of the text, cut into pieces that every compiler accepts.
std::string literal(const std::string& text) {
    std::string out;
    constexpr std::size_t piece = 4000;
    for (std::size_t at = 0; at < text.size(); at += piece)
        out += "R\"level(" + text.substr(at, piece) + ")level\"\n";
    return out.empty() ? "\"\"" : out;
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

LevelFile readLevel(const std::filesystem::path& path) {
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
    if (text.str().find(")level\"") != std::string::npos)
        throw std::runtime_error(path.string() + ": holds the text that ends an embedded document");
    return {baseName, root.attribute("name").as_string(), text.str()};
}

void writeIfChanged(const std::filesystem::path& path, const std::string& text) {
    std::ifstream existing(path, std::ios::binary);
    std::stringstream old;
    old << existing.rdbuf();
    if (existing && old.str() == text)
        return;
    existing.close();
    std::ofstream(path, std::ios::binary) << text;
}

std::string header(const std::vector<LevelFile>& levels) {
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

std::string source(const std::vector<LevelFile>& levels) {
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

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: level-registry <output folder> <level file>...\n";
        return 2;
    }
    try {
        std::vector<std::filesystem::path> paths(argv + 2, argv + argc);
        std::stable_sort(paths.begin(), paths.end(), [](const auto& a, const auto& b) {
            return lowered(a.stem().string()) < lowered(b.stem().string());
        });
        std::vector<LevelFile> levels;
        for (const auto& path : paths)
            levels.push_back(readLevel(path));
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / "world" / "levels";
        std::filesystem::create_directories(folder);
        writeIfChanged(folder / "EmbeddedLevels.h", header(levels));
        writeIfChanged(folder / "EmbeddedLevels.cpp", source(levels));
    } catch (const std::exception& error) {
        std::cerr << "level-registry: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
