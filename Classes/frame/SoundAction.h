// An action that plays a sound effect for as long as it lasts, and no longer.
#pragma once

#include "Prelude.h"

namespace pellowen {

class SoundAction : public Step {
public:
    static Action create(std::string file, float duration) { return SoundAction(std::move(file), duration); }

    const std::string& getFileName() const { return file_; }
    /// 0 until the action starts.
    EffectId getID() const { return id_; }

    std::unique_ptr<Step> clone() const override;
    void begin(Playback& playback) override;
    void finish(Playback& playback) override;
    void abort() override;

private:
    SoundAction(std::string file, double duration) : Step(duration), file_(std::move(file)) {}

    std::string file_;
    EffectId id_ = 0;
};

} // namespace pellowen
