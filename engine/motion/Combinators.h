// Actions made of other actions.
#pragma once

#include "motion/Action.h"

#include <vector>

namespace engine {

Action sequence(std::vector<Action> steps);
/// Lasts as long as its longest member.
Action together(std::vector<Action> members);
Action repeat(int times, Action action);
Action forever(Action action);

template <std::same_as<Action>... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <std::same_as<Action>... More>
Action together(Action first, More... more)
{
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

/// Repeats the sequence of the steps.
template <std::same_as<Action>... More>
Action repeat(int times, Action first, Action second, More... more)
{
    return repeat(times, sequence(std::move(first), std::move(second), std::move(more)...));
}

/// Repeats the sequence of the steps without end.
template <std::same_as<Action>... More>
Action forever(Action first, Action second, More... more)
{
    return forever(sequence(std::move(first), std::move(second), std::move(more)...));
}

} // namespace engine
