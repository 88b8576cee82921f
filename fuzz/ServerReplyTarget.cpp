// Fuzz target: A game server reply to one of its requests.
#include "OutsideData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    outsideData::readServerReply({data, size});
    return 0;
}
