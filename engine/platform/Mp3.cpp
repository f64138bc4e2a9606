#include "platform/Mp3.h"

#include "platform/Assets.h"

#include <memory>
#include <mpg123.h>

namespace engine {

// Walks the frames without decoding them. A mixer would play half a file without a word, and let its
// decoder fill the log about anything worse.
std::optional<Mp3> Mp3::load(const std::string& name)
{
    std::optional<std::string> bytes = readAsset(name);
    if (!bytes)
        return std::nullopt;
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_open_feed(decoder.get());
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size());
    if (mpg123_getformat(decoder.get(), nullptr, nullptr, nullptr) != MPG123_OK) {
        reportBadAsset(name, "not an MP3 file");
        return std::nullopt;
    }

    // Only a file with a length header can be known to be short.
    const off_t promisedFrames = mpg123_framelength(decoder.get());
    int status = MPG123_OK;
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT)
        status = mpg123_framebyframe_next(decoder.get());
    const off_t frames = mpg123_tellframe(decoder.get());
    if (frames < promisedFrames) {
        reportBadAsset(name, "part of the sound is missing");
        return std::nullopt;
    }
    return Mp3{std::move(*bytes), static_cast<double>(frames) * mpg123_tpf(decoder.get())};
}

} // namespace engine
