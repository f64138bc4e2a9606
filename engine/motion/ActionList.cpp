/*
 * Drives one node's actions frame by frame. `add` only queues an action under the next number of a
 * counter that all lists share; `run`, behind both `advance` and `begin`, begins it, seeks it and
 * drops it once it is over. Handles only grow, so `running_` stays ordered by handle, which the
 * binary search in `run` needs.
 */
#include "motion/ActionList.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

unsigned long actionsStarted = 0;

} // namespace

struct ActionList::Running {
    ActionHandle handle;
    Action action;
    Playback playback;
    bool begun = false;
    double elapsed = 0;

    /// False once the action is over.
    bool advance(double seconds)
    {
        if (!std::exchange(begun, true))
            action->begin(playback);
        elapsed += seconds;
        // An action of no duration fails this test on its first call, even with 0 seconds, and so
        // finishes at once.
        if (elapsed < action->duration() - timeTolerance) {
            action->seek(playback, elapsed);
            return true;
        }
        action->finish(playback);
        return false;
    }

    void stop()
    {
        // Set before the abort, so that a combinator in the middle of its steps sees it and plays
        // no further ones.
        playback.stopped = true;
        if (begun)
            action->abort();
    }
};

ActionHandle ActionList::newest()
{
    return ActionHandle{actionsStarted};
}

ActionHandle ActionList::add(Node& node, Action action)
{
    ++actionsStarted;
    running_.push_back(std::make_shared<Running>(Running{newest(), std::move(action), {node}}));
    return newest();
}

void ActionList::stop(ActionHandle handle)
{
    const auto found = std::ranges::find(running_, handle, &Running::handle);
    if (found == running_.end())
        return;
    (*found)->stop();
    running_.erase(found);
}

void ActionList::stopAll()
{
    for (const auto& running : std::exchange(running_, {}))
        running->stop();
}

void ActionList::advance(double seconds, ActionHandle last)
{
    run({}, last, seconds);
}

void ActionList::begin(ActionHandle after, ActionHandle last)
{
    run(after, last, 0);
}

void ActionList::run(ActionHandle done, ActionHandle last, double seconds)
{
    // A call-back may add and remove actions, so each turn looks for the next one afresh.
    for (;;) {
        const auto next = std::ranges::upper_bound(running_, done, {}, &Running::handle);
        if (next == running_.end() || (*next)->handle > last)
            return;
        // The copy keeps the action alive if a call-back stops it in mid-step. The removal below
        // goes by value, because `next` may no longer be valid by then.
        const std::shared_ptr<Running> running = *next;
        done = running->handle;
        if (!running->advance(seconds))
            std::erase(running_, running);
    }
}

} // namespace engine
