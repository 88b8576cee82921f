// Writes the embedded level registry: one C++ source holding every level document of the levels folder, and a
// header with one id field per file.
//
// Usage: level-registry <output folder> <level file>...

#include "GenLevelList.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: level-registry <output folder> <level file>...\n";
        return 2;
    }
    try {
        GenLevelList::generate(std::vector<std::filesystem::path>(argv + 2, argv + argc), argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "level-registry: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
