// What a host provides to make sound.
#pragma once

#include <string>

namespace engine {

using EffectId = unsigned;

/// Files are asset names. This base class is the silent speaker of a machine without audio.
class Speaker {
public:
    virtual ~Speaker() = default;

    virtual void playEffect(EffectId /*id*/, const std::string& /*file*/, bool /*loop*/) {}
    /// The id may be that of an effect which has finished.
    virtual void stopEffect(EffectId /*id*/) {}
    virtual void stopAllEffects() {}
    virtual void setEffectsPaused(bool /*paused*/) {}
    virtual void setEffectsVolume(float /*volume*/) {}

    /// Takes the place of the music that is playing.
    virtual void playMusic(const std::string& /*file*/, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setMusicVolume(float /*volume*/) {}
};

} // namespace engine
