// An action at whose end its sprite shows another picture.
#pragma once

#include "Prelude.h"

namespace pellowen {

/// The swap is an action of its own on the sprite, which counts as running until 0.1 s after the swap
/// and goes on when only this one is stopped.
class ImageChange : public CopyableStep<ImageChange> {
public:
    static Action create(std::string file, float duration = 0)
    {
        return ImageChange(std::move(file), duration);
    }

    const std::string& getFileName() const { return file_; }

    void begin(Playback& playback) override;
    void finish(Playback& playback) override;

private:
    ImageChange(std::string file, float duration) : CopyableStep(duration), file_(std::move(file)) {}

    std::string file_;
};

} // namespace pellowen
