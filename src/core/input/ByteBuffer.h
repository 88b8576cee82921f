/*
 * Keeps one position for both reading and writing, so a buffer just written must be set back to 0
 * before it is read from the start.
 */
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Bytes read and written at a moving position, numbers big-endian. Reading past the end throws.
class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::vector<uint8_t> bytes) : _bytes(std::move(bytes)) {}

    void writeInt(int32_t value) { writeBig(static_cast<uint32_t>(value), 4); }
    void writeDouble(double value);
    void writeUtf(std::string_view text);
    int32_t readInt() { return static_cast<int32_t>(readBig(4)); }
    double readDouble();
    std::string readUtf();

    // Gives the whole content wherever the position stands. It is a reference, so later writes
    // show through it.
    const std::vector<uint8_t>& bytes() const { return _bytes; }
    std::size_t position() const { return _position; }
    void setPosition(std::size_t position) { _position = position; }

private:
    void writeBig(uint64_t value, int count);
    uint64_t readBig(int count);
    // Reading exactly up to the end is allowed: with four bytes and position 2, a count of 2
    // passes and 3 throws.
    void need(std::size_t count) const {
        if (_position + count > _bytes.size())
            throw std::out_of_range("End of file was encountered.");
    }

    std::vector<uint8_t> _bytes;
    std::size_t _position = 0;
};
