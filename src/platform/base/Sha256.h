#pragma once

#include "platform/base/Bytes.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

/// SHA-256 digests. The game server gets passwords only as the Base64 of a salted digest, never in the clear.
namespace platform::Sha256 {

using Digest = std::array<std::uint8_t, 32>;

Digest digest(std::span<const std::uint8_t> bytes);
inline Digest digest(std::string_view text) {
    return digest(bytesOf(text));
}

/// Lower-case hexadecimal, 64 characters.
std::string hex(const Digest& digest);
inline std::string hexDigest(std::string_view text) {
    return hex(digest(text));
}

} // namespace platform::Sha256
