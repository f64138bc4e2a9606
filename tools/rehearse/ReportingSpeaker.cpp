/*
 * Stands in for the sound device by keeping a countdown for each effect that would be heard. Game
 * time reaches it through advance, which drops effects that have run out; starts, and stops of
 * effects still playing, go to the handler.
 */
#include "ReportingSpeaker.h"

#include "platform/Mp3.h"

namespace rehearse {

void ReportingSpeaker::advance(double seconds)
{
    // While paused no time passes for a clip, so it resumes with what it had left.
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
    // A file without a length is reported but not kept, so no stop follows for it.
    if (const double length = lengthOf(file); length > 0)
        playing_[id] = {file, loop, length};
}

void ReportingSpeaker::stopEffect(engine::EffectId id)
{
    // An effect that has already run out is no longer here, and its stop goes unreported.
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
    // Loaded once per name; a failure is remembered too, as 0.
    if (isNew)
        entry->second = engine::Mp3::load(file).value_or(engine::Mp3{}).seconds;
    return entry->second;
}

} // namespace rehearse
