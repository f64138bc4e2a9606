// A speaker that makes no sound, but knows how long each clip lasts and reports what it would play.
#pragma once

#include "Event.h"
#include "platform/Speaker.h"

#include <map>

namespace rehearse {

class ReportingSpeaker : public engine::Speaker {
public:
    explicit ReportingSpeaker(EventHandler report) : report_(std::move(report)) {}

    void advance(double seconds);
    std::vector<std::string> loopingEffects() const;

    void playEffect(engine::EffectId id, const std::string& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override { paused_ = paused; }
    void playMusic(const std::string& file, bool loop) override;

private:
    struct Effect {
        std::string file;
        bool loop;
        double remaining;
    };

    /// In seconds; 0 for a file that can't be played.
    double lengthOf(const std::string& file);

    EventHandler report_;
    std::map<std::string, double> lengths_;
    std::map<engine::EffectId, Effect> playing_;
    bool paused_ = false;
};

} // namespace rehearse
