// A speaker that leaves the playing to the Java layer, and is silent where that has no such methods.
#pragma once

#include "Prelude.h"

namespace pellowen {

class JavaSpeaker : public Speaker {
public:
    void playEffect(EffectId id, const std::string& file, bool loop) override;
    void stopEffect(EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;
};

} // namespace pellowen
