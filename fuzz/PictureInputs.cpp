/*
 * Decodes the bytes as a TGA picture and takes a `std::runtime_error` as a refusal, while other
 * exceptions escape.
 */
#include "OutsideData.h"
#include "graphics/TGADecoder.h"

#include <stdexcept>

namespace outsideData {
void decodeTga(std::span<const std::uint8_t> bytes) {
    try {
        const TGADecoder decoder(bytes);
        (void)decoder.bitmap();
    } catch (const std::runtime_error&) {
    }
}

} // namespace outsideData
