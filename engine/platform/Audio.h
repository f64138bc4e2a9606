// Music and effects as the game sees them, played on the host's speaker.
#pragma once

#include "platform/Speaker.h"

namespace engine {

class Audio {
public:
    explicit Audio(Speaker& speaker) : speaker_(speaker) {}

    /// An id is never 0 and never reused.
    EffectId playEffect(const std::string& file) { return start(file, false); }
    EffectId loopEffect(const std::string& file) { return start(file, true); }
    void stopEffect(EffectId id)
    {
        if (id != 0)
            speaker_.stopEffect(id);
    }
    void stopAllEffects() { speaker_.stopAllEffects(); }
    void pauseEffects() { speaker_.setEffectsPaused(true); }
    void resumeEffects() { speaker_.setEffectsPaused(false); }
    void setEffectsVolume(float volume) { speaker_.setEffectsVolume(volume); }

    void loopMusic(const std::string& file) { speaker_.playMusic(file, true); }
    void stopMusic() { speaker_.stopMusic(); }
    void pauseMusic() { speaker_.setMusicPaused(true); }
    void resumeMusic() { speaker_.setMusicPaused(false); }
    void setMusicVolume(float volume) { speaker_.setMusicVolume(volume); }

private:
    EffectId start(const std::string& file, bool loop)
    {
        speaker_.playEffect(++lastId_, file, loop);
        return lastId_;
    }

    Speaker& speaker_;
    EffectId lastId_ = 0;
};

/// The running engine's audio.
Audio& audio();

} // namespace engine
