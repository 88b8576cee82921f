/*
 * Builds each number, text length and character from two big-endian helpers that move the shared
 * position.
 */
#include "core/input/ByteBuffer.h"

#include <bit>

// Overwrites bytes below the end and appends at the end. The value 258 in two bytes gives 1, then
// 2.
void ByteBuffer::writeBig(uint64_t value, int count) {
    for (int shift = (count - 1) * 8; shift >= 0; shift -= 8) {
        const auto byte = static_cast<uint8_t>(value >> shift);
        if (_position < _bytes.size())
            _bytes[_position] = byte;
        else
            _bytes.push_back(byte);
        ++_position;
    }
}

uint64_t ByteBuffer::readBig(int count) {
    // Checked before the first byte is taken, so a failed read leaves the position where it was.
    need(static_cast<std::size_t>(count));
    uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | _bytes[_position++];
    return value;
}

void ByteBuffer::writeDouble(double value) {
    writeBig(std::bit_cast<uint64_t>(value), 8);
}

double ByteBuffer::readDouble() {
    return std::bit_cast<double>(readBig(8));
}

void ByteBuffer::writeUtf(std::string_view text) {
    // The length goes into two bytes and counts bytes, not characters. The check precedes all
    // writing, so a refused text leaves the buffer unchanged.
    if (text.size() > 0xFFFF)
        throw std::length_error("A text of more than 65535 bytes has no binary form.");
    writeBig(text.size(), 2);
    for (char c : text)
        writeBig(static_cast<uint8_t>(c), 1);
}

std::string ByteBuffer::readUtf() {
    const auto count = static_cast<std::size_t>(readBig(2));
    need(count);
    std::string text(_bytes.begin() + static_cast<std::ptrdiff_t>(_position),
                     _bytes.begin() + static_cast<std::ptrdiff_t>(_position + count));
    _position += count;
    return text;
}
