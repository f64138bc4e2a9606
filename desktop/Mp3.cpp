#include "Mp3.h"

#include "platform/Assets.h"

#include <memory>
#include <mpg123.h>

namespace desktop {
namespace {

/// Walks the frames without decoding them. The mixer would play half a file without a word, and lets its
/// decoder fill the log about anything worse.
const char* findDamage(const std::string& bytes)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> decoder(mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_open_feed(decoder.get());
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (mpg123_getformat(decoder.get(), nullptr, nullptr, nullptr) != MPG123_OK)
        return "not an MP3 file";

    // Only a file with a length header can be known to be short.
    const off_t promisedFrames = mpg123_framelength(decoder.get());
    int status = MPG123_OK;
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT)
        status = mpg123_framebyframe_next(decoder.get());
    return mpg123_tellframe(decoder.get()) < promisedFrames ? "part of the sound is missing" : nullptr;
}

} // namespace

std::optional<std::string> readMp3(const std::string& name)
{
    std::optional<std::string> bytes = engine::readAsset(name);
    if (const char* damage = bytes ? findDamage(*bytes) : nullptr) {
        engine::reportBadAsset(name, damage);
        return std::nullopt;
    }
    return bytes;
}

} // namespace desktop
