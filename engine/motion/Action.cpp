/*
 * Copying an action clones its step, so that no two actions own the same one.
 */
#include "motion/Action.h"

namespace engine {

Action::Action(const Action& other) : step_(other.step_->clone()) {}

Action::Action(Action&& other) noexcept = default;

Action& Action::operator=(Action other) noexcept
{
    step_.swap(other.step_);
    return *this;
}

Action::~Action() = default;

} // namespace engine
