/*
 * Turns an MP3 file into one block of interleaved 16-bit samples held by a Sound. loadMp3 takes an
 * opened decoder from openDecoder, pins its output to the format the stream reports, then reads
 * block after block until the decoder says it is done. Failures leave as exceptions through fail,
 * and the handle's deleter releases the decoder on the way out.
 */
#include "platform/audio/Sound.h"

#include <fmt/format.h>
#include <mpg123.h>

#include <memory>
#include <stdexcept>

namespace platform::audio {
namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

[[noreturn]] void fail(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(fmt::format("Couldn't load sound {}: {}", file.string(), reason));
}

Handle openDecoder(const std::filesystem::path& file) {
    // The library is initialised once, on the first load. The result is kept, so if it fails,
    // later loads fail as well without trying again.
    static const bool initialised = mpg123_init() == MPG123_OK;
    int error = MPG123_OK;
    Handle handle(initialised ? mpg123_new(nullptr, &error) : nullptr);
    if (!handle)
        fail(file, initialised ? mpg123_plain_strerror(error) : "the MP3 decoder did not start");
    // Gapless decoding drops the encoder delay and padding recorded in the LAME tag.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    // Clearing the accepted formats first leaves only signed 16-bit output at the rates listed
    // below. loadMp3 relies on that when it reads the decoded bytes as int16_t.
    mpg123_format_none(handle.get());
    for (const long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(handle.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(handle.get(), file.c_str()) != MPG123_OK)
        fail(file, mpg123_strerror(handle.get()));
    return handle;
}

} // namespace

Sound::Sound(std::vector<std::int16_t> samples, int channels, int sampleRate)
    : _samples(std::move(samples)), _channels(channels), _sampleRate(sampleRate) {}

std::shared_ptr<const Sound> Sound::loadMp3(const std::filesystem::path& file) {
    Handle handle = openDecoder(file);
    long rate = 0;
    int channels = 0, encoding = 0;
    if (mpg123_getformat(handle.get(), &rate, &channels, &encoding) != MPG123_OK)
        fail(file, "no MPEG audio found");
    // Narrowed to the one rate and channel count just reported, since a Sound stores a single pair
    // for all its samples.
    mpg123_format_none(handle.get());
    mpg123_format(handle.get(), rate, channels, MPG123_ENC_SIGNED_16);

    std::vector<std::int16_t> samples;
    std::vector<unsigned char> block(std::size_t{64} * 1024);
    for (;;) {
        std::size_t done = 0;
        const int status = mpg123_read(handle.get(), block.data(), block.size(), &done);
        const auto* decoded = reinterpret_cast<const std::int16_t*>(block.data());
        // `done` counts bytes, so a full block of 65536 gives 32768 samples. They are appended
        // before the status is looked at, because the read that ends the stream may still deliver
        // data.
        samples.insert(samples.end(), decoded, decoded + done / sizeof(std::int16_t));
        if (status == MPG123_DONE)
            break;
        // A format notice is not an error; reading simply goes on.
        if (status == MPG123_NEW_FORMAT)
            continue;
        if (status != MPG123_OK)
            fail(file, mpg123_strerror(handle.get()));
    }
    // Sound::frames divides by the channel count, so zero channels must not get past this point.
    if (samples.empty() || channels < 1)
        fail(file, "no audio in the file");
    return std::make_shared<const Sound>(std::move(samples), channels, static_cast<int>(rate));
}

} // namespace platform::audio
