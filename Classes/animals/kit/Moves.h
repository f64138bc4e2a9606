// The moves that many animals make. In those that go there and back, `half` is the time each way.
#pragma once

#include "Prelude.h"

namespace pellowen {

/// Rotates to the angle and back to 0.
Action swing(float degrees, float half);
/// Rotates to one angle, then to the other.
Action rock(float first, float second, float half);
/// Scales to that size and back to 1.
Action pulse(Vec2 scale, float half);
Action pulse(float scale, float half);
/// Pulses without end.
Action breathe(Vec2 scale, float half);

/// The soft forms slow down (sine-out) on their way back.
Action softSwing(float degrees, float half);
Action softPulse(Vec2 scale, float half);
/// Moves to `rest` plus the offset and back to `rest`.
Action softShift(Vec2 rest, Vec2 offset, float half);

/// Rotates to the angle and to its opposite, then softly to 0, in 7/3 step times.
Action swish(float degrees, float stepTime);

/// Shows a hidden picture, such as a closed eye, for that long.
Action flash(float seconds);

/// The pictures that a pattern with "%d" names, from `first` to `last`, for `animate`.
std::vector<std::string> frames(const std::string& pattern, int first, int last);

/// The chance with which a periodic idle blinks.
bool oneInThree();

} // namespace pellowen
