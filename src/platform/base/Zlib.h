#pragma once

#include "platform/base/Bytes.h"

#include <cstddef>
#include <span>
#include <string_view>

/// zlib streams (two-byte header, deflate data, Adler-32 check): the compression of the game server's payloads.
namespace platform::Zlib {

/// Payloads are small XML documents; anything that inflates beyond this is refused before it can exhaust memory.
inline constexpr std::size_t kMaxOutput = 16u << 20;

Bytes compress(std::span<const std::uint8_t> bytes);
inline Bytes compress(std::string_view text) {
    return compress(bytesOf(text));
}

/// Throws `DecodeError` for anything but exactly one whole stream: a bad header or check, a cut-off stream, bytes
/// after its end, or output beyond `limit`.
Bytes decompress(std::span<const std::uint8_t> stream, std::size_t limit = kMaxOutput);

} // namespace platform::Zlib
