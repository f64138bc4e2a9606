/*
 * Starts the effect in `begin` and stops it by the identifier kept there, whether the step runs
 * out or is aborted.
 */
#include "SoundAction.h"

namespace pellowen {

std::unique_ptr<Step> SoundAction::clone() const
{
    // The copy starts with identifier 0, so it doesn't take over a sound that this step is
    // playing.
    return std::make_unique<SoundAction>(SoundAction(file_, duration()));
}

void SoundAction::begin(Playback& /*playback*/)
{
    id_ = audio().playEffect(file_);
}

void SoundAction::finish(Playback& /*playback*/)
{
    audio().stopEffect(id_);
}

void SoundAction::abort()
{
    audio().stopEffect(id_);
}

} // namespace pellowen
