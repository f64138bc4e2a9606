// Curves that bend the time of an action, which may be a whole sequence.
#pragma once

#include "motion/Action.h"

namespace engine {

/// Runs the action `rate` times as fast.
Action atSpeed(float rate, Action action);

/// t to the power of `rate`.
Action easeIn(float rate, Action action);
Action sineOut(Action action);
Action backIn(Action action);
Action backOut(Action action);
Action backInOut(Action action);
Action bounceOut(Action action);
Action elasticOut(float period, Action action);
Action elasticInOut(float period, Action action);

} // namespace engine
