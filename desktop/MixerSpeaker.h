// The speaker of a desktop machine, through SDL2_mixer.
#pragma once

#include "SoundCache.h"
#include "platform/Speaker.h"

#include <array>

namespace desktop {

class MixerSpeaker : public engine::Speaker {
public:
    /// Null, with a line in the log, on a machine without an audio device.
    static std::unique_ptr<MixerSpeaker> open();
    ~MixerSpeaker() override;

    void playEffect(engine::EffectId id, const std::string& file, bool loop) override;
    void stopEffect(engine::EffectId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

private:
    static constexpr int channelCount = 32;

    /// What a mixer channel plays, or played last.
    struct Channel {
        engine::EffectId id = 0;
        Sound sound;
        bool loop = false;
    };

    MixerSpeaker() = default;
    int chooseChannel() const;

    SoundCache cache_;
    std::array<Channel, channelCount> channels_;
    /// The music streams from these bytes for as long as it exists.
    std::string musicBytes_;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
};

} // namespace desktop
