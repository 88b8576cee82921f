/*
 * Hashes through OpenSSL in one call and spells digests as text; a failed call or an unexpected
 * digest size throws, so a returned digest is always complete.
 */
#include "platform/base/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace platform::Sha256 {

Digest digest(std::span<const std::uint8_t> bytes) {
    Digest out{};
    unsigned int size = 0;
    // The one-shot call keeps no context to release.
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &size, EVP_sha256(), nullptr) != 1 || size != out.size())
        throw std::runtime_error("SHA-256 digest failed");
    return out;
}

std::string hex(const Digest& digest) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(digest.size() * 2);
    for (auto byte : digest) {
        // High nibble first: byte 0x3a gives "3a".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

} // namespace platform::Sha256
