// Fuzz target: A recording of timed input actions.
#include "OutsideData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    outsideData::readRecordedInput({data, size});
    return 0;
}
