/*
 * Converts bytes to Base64 text and back. encode works on groups of three bytes, while both
 * decoders look characters up in a table built at compile time and feed the values to an
 * Accumulator, which appends finished bytes to the result. They differ in what they refuse: decode
 * throws on irregular text, decodeLenient passes over it.
 */
#include "platform/base/Base64.h"

#include <array>

namespace platform::Base64 {

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kNotInAlphabet = -1;

constexpr std::array<std::int8_t, 256> makeValues() {
    std::array<std::int8_t, 256> values{};
    // Zero is the value of 'A', so characters outside the alphabet need a mark of their own.
    values.fill(kNotInAlphabet);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    return values;
}
constexpr auto kValues = makeValues();

int valueOf(char c) {
    // Where char is signed, bytes from 0x80 up would be negative indexes without the cast.
    return kValues[static_cast<unsigned char>(c)];
}

// Collects sextets and hands out whole bytes.
class Accumulator {
public:
    explicit Accumulator(Bytes& out) : _out(out) {}
    void add(int sextet) {
        // At most six bits wait here between calls, so twelve are the most ever held. For "TQ", 19
        // and then 16 make 1232 in twelve bits: the top eight give 77 ('M') and the low four, all
        // zero, stay behind.
        _bits = (_bits << 6) | static_cast<std::uint32_t>(sextet);
        _count += 6;
        if (_count >= 8) {
            _count -= 8;
            _out.push_back(static_cast<std::uint8_t>(_bits >> _count));
            _bits &= (1u << _count) - 1;
        }
    }
    std::uint32_t leftoverBits() const { return _bits; }

private:
    Bytes& _out;
    std::uint32_t _bits = 0;
    int _count = 0;
};

} // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6)
            text += kAlphabet[(group >> shift) & 63];
    }
    const auto rest = bytes.size() - i;
    if (rest > 0) {
        // Missing bytes count as zero, which leaves the unused bits zero as decode demands. The
        // single byte 77 gives 19 and 16, so "TQ==".
        const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

Bytes decode(std::string_view text) {
    if (text.size() % 4 != 0)
        throw DecodeError("Base64 text of " + std::to_string(text.size()) + " characters, not a multiple of four");
    std::size_t padding = 0;
    // At most two "=" are taken as padding; a third stays in the body and is refused there as a
    // bad character.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const auto body = text.substr(0, text.size() - padding);
    Bytes bytes;
    bytes.reserve(body.size() * 3 / 4);
    Accumulator accumulator(bytes);
    for (std::size_t i = 0; i < body.size(); ++i) {
        const int value = valueOf(body[i]);
        if (value == kNotInAlphabet)
            throw DecodeError("Base64 text has a bad character at " + std::to_string(i));
        accumulator.add(value);
    }
    // Bits left over must be zero, so each byte sequence has just one accepted text: "TQ=="
    // passes, but "TR==" leaves a 1 behind and is refused.
    if (accumulator.leftoverBits() != 0)
        throw DecodeError("Base64 text ends with stray bits");
    return bytes;
}

Bytes decodeLenient(std::string_view text) {
    Bytes bytes;
    bytes.reserve(text.size() * 3 / 4);
    Accumulator accumulator(bytes);
    for (char c : text) {
        if (c == '=')
            break;
        // A skipped character leaves the accumulator untouched, so the values on either side of a
        // line break still join into one byte.
        if (const int value = valueOf(c); value != kNotInAlphabet)
            accumulator.add(value);
    }
    return bytes;
}

} // namespace platform::Base64
