#pragma once

#include "platform/base/Bytes.h"

#include <span>
#include <string>
#include <string_view>

/// Base64 with the standard alphabet ("+", "/") and "=" padding, no line breaks: the form of the game server's
/// item payloads and of password digests.
namespace platform::Base64 {

std::string encode(std::span<const std::uint8_t> bytes);
inline std::string encode(std::string_view text) {
    return encode(bytesOf(text));
}

/// Strict: only the alphabet, a length that is a multiple of four, padding only at the end and unused bits zero.
/// Anything else throws `DecodeError`.
Bytes decode(std::string_view text);

/// The server's payloads may come wrapped in lines: characters outside the alphabet are skipped and decoding ends
/// at the first "=". Never throws; bits that do not make a whole byte are dropped, and whatever follows (zlib)
/// judges the result.
Bytes decodeLenient(std::string_view text);

} // namespace platform::Base64
