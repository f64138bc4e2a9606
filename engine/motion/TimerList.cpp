#include "motion/TimerList.h"

#include "motion/Action.h"

#include <algorithm>

namespace engine {
namespace {

TimerList::Serial timersSet = 0;

} // namespace

TimerList::Serial TimerList::newest()
{
    return timersSet;
}

void TimerList::add(Operation operation, std::function<void()> callback, Plan plan)
{
    const auto pending = std::ranges::find(timers_, operation, &Timer::operation);
    if (pending != timers_.end())
        pending->interval = plan.interval;
    else
        timers_.push_back(
            {++timersSet, operation, std::move(callback), plan.firstDelay, plan.interval, plan.repeats});
}

void TimerList::remove(Operation operation)
{
    std::erase_if(timers_, [&](const Timer& timer) { return timer.operation == operation; });
}

void TimerList::advance(double seconds, Serial last, Serial settled)
{
    // A call-back may add and remove timers, so each turn looks for the next one afresh.
    for (Serial done = 0;;) {
        const auto timer = std::ranges::upper_bound(timers_, done, {}, &Timer::serial);
        if (timer == timers_.end() || timer->serial > last)
            return;
        done = timer->serial;
        timer->remaining -= seconds;
        // One set in this frame keeps what it overshot, and fires in the next one.
        if (timer->remaining > timeTolerance || timer->serial > settled)
            continue;

        const auto callback = timer->callback;
        timer->remaining = std::max(timer->remaining + timer->interval, 0.0);
        if (timer->repeats == 0)
            timers_.erase(timer);
        else if (timer->repeats != Plan::endless)
            --timer->repeats;
        callback();
    }
}

} // namespace engine
