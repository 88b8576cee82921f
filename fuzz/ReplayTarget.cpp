// Fuzz target: A replay document, played back in the arena.
#include "OutsideData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    outsideData::playReplay({data, size});
    return 0;
}
