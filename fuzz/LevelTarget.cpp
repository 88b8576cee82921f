// Fuzz target: A level document, read and played for a few seconds.
#include "OutsideData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    outsideData::playLevel({data, size});
    return 0;
}
