// Fuzz target: A TGA picture, decoded for upload.
#include "OutsideData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    outsideData::decodeTga({data, size});
    return 0;
}
