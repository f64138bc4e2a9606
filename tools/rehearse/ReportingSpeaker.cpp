#include "ReportingSpeaker.h"

#include "platform/Assets.h"

#include <mpg123.h>

namespace rehearse {
namespace {

double mp3Seconds(const std::string& bytes)
{
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> reader(mpg123_new(nullptr, nullptr),
                                                                          &mpg123_delete);
    mpg123_param(reader.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_open_feed(reader.get());
    mpg123_feed(reader.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    double seconds = 0;
    for (;;) {
        const int status = mpg123_framebyframe_next(reader.get());
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
            return seconds;
        seconds += mpg123_tpf(reader.get());
    }
}

} // namespace

void ReportingSpeaker::advance(double seconds)
{
    if (paused_)
        return;
    for (auto& [id, effect] : playing_)
        effect.remaining -= seconds;
    std::erase_if(playing_,
                  [](const auto& entry) { return !entry.second.loop && entry.second.remaining <= 0; });
}

std::vector<std::string> ReportingSpeaker::loopingEffects() const
{
    std::vector<std::string> files;
    for (const auto& [id, effect] : playing_) {
        if (effect.loop)
            files.push_back(effect.file);
    }
    return files;
}

void ReportingSpeaker::playEffect(engine::EffectId id, const std::string& file, bool loop)
{
    report_({.kind = "effect", .name = file, .loop = loop});
    if (const double length = lengthOf(file); length > 0)
        playing_[id] = {file, loop, length};
}

void ReportingSpeaker::stopEffect(engine::EffectId id)
{
    if (const auto stopped = playing_.extract(id))
        report_({.kind = "stop", .name = stopped.mapped().file});
}

void ReportingSpeaker::stopAllEffects()
{
    while (!playing_.empty())
        stopEffect(playing_.begin()->first);
}

void ReportingSpeaker::playMusic(const std::string& file, bool loop)
{
    report_({.kind = "music", .name = file, .loop = loop});
    lengthOf(file);
}

double ReportingSpeaker::lengthOf(const std::string& file)
{
    const auto [entry, isNew] = lengths_.try_emplace(file, 0);
    if (!isNew)
        return entry->second;
    if (const auto bytes = engine::readAsset(file)) {
        entry->second = mp3Seconds(*bytes);
        if (entry->second <= 0)
            engine::reportBadAsset(file, "not an MP3 sound");
    }
    return entry->second;
}

} // namespace rehearse
