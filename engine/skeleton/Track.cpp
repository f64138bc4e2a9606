/*
 * Moves the time of a queue on and drops the animations that are over.
 */
#include "skeleton/Track.h"

#include <cmath>

namespace engine {

void Track::advance(float seconds)
{
    time_ += seconds;
    // With durations of 1 and 2, a time of 1.5 becomes 0.5 in the second. The time is reduced
    // before the erase, while the front is still the animation that ended.
    while (entries_.size() > 1 && time_ >= animation().duration) {
        time_ -= animation().duration;
        entries_.erase(entries_.begin());
    }
    const float duration = animation().duration;
    // A duration of 0 must not reach std::fmod, which would give NaN.
    if (time_ >= duration)
        time_ = entries_.front().looped && duration > 0 ? std::fmod(time_, duration) : duration;
}

} // namespace engine
