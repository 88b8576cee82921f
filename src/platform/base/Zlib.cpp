/*
 * Compresses and inflates whole zlib streams held in memory. `Deflater` and `Inflater` own the
 * zlib state, so it is released on every exit, including the throws. `compress` finishes in a
 * single call on a buffer sized beforehand, while `decompress` grows its output chunk by chunk,
 * because the inflated size is unknown until the stream ends.
 */
#include "platform/base/Zlib.h"

#include <zlib.h>

#include <limits>
#include <string>

namespace platform::Zlib {

namespace {

constexpr std::size_t kChunk = 64u << 10;

// zlib counts in uInt; feed it in pieces no larger than that.
uInt pieceOf(std::size_t size) {
    return static_cast<uInt>(std::min<std::size_t>(size, std::numeric_limits<uInt>::max()));
}

// Not copyable, because zlib's internal state points back to the `z_stream` it was started with.
class Inflater {
public:
    Inflater() {
        if (inflateInit(&_stream) != Z_OK)
            throw DecodeError("zlib could not start inflating");
    }
    ~Inflater() { inflateEnd(&_stream); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
    z_stream& operator*() { return _stream; }

private:
    z_stream _stream{};
};

class Deflater {
public:
    Deflater() {
        if (deflateInit(&_stream, Z_DEFAULT_COMPRESSION) != Z_OK)
            throw std::runtime_error("zlib could not start deflating");
    }
    ~Deflater() { deflateEnd(&_stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    z_stream& operator*() { return _stream; }

private:
    z_stream _stream{};
};

} // namespace

Bytes compress(std::span<const std::uint8_t> bytes) {
    Deflater deflater;
    z_stream& stream = *deflater;
    // `deflateBound` gives the worst-case size, so one `Z_FINISH` call can reach the end of the
    // stream.
    Bytes out(deflateBound(&stream, static_cast<uLong>(bytes.size())));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = pieceOf(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = pieceOf(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("zlib could not compress " + std::to_string(bytes.size()) + " bytes");
    out.resize(stream.total_out);
    return out;
}

Bytes decompress(std::span<const std::uint8_t> input, std::size_t limit) {
    Inflater inflater;
    z_stream& stream = *inflater;
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = pieceOf(input.size());
    Bytes out;
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (out.size() >= limit + 1)
            throw DecodeError("zlib stream inflates beyond " + std::to_string(limit) + " bytes");
        const auto done = out.size();
        // One byte beyond the limit is allowed for. With a limit of 10 the buffer may reach 11: a
        // stream of exactly 10 bytes can still end normally, while an eleventh byte proves the
        // excess.
        out.resize(std::min(done + kChunk, limit + 1));
        stream.next_out = out.data() + done;
        stream.avail_out = pieceOf(out.size() - done);
        status = inflate(&stream, Z_NO_FLUSH);
        // Cuts the buffer back to the bytes really written, so `done` is right in the next round.
        out.resize(out.size() - stream.avail_out);
        if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR)
            throw DecodeError(std::string("zlib stream is damaged: ") + (stream.msg ? stream.msg : "bad data"));
        // Output room left over with no input remaining means that inflate is waiting for bytes
        // that will not come.
        if (status == Z_BUF_ERROR || (status == Z_OK && stream.avail_in == 0 && stream.avail_out != 0))
            throw DecodeError("zlib stream is cut off");
    }
    if (out.size() > limit)
        throw DecodeError("zlib stream inflates beyond " + std::to_string(limit) + " bytes");
    if (stream.avail_in != 0)
        throw DecodeError("zlib stream is followed by " + std::to_string(stream.avail_in) + " more bytes");
    return out;
}

} // namespace platform::Zlib
