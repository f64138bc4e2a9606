/*
 * Builds composite actions that pass their time on to the actions inside. A `Chain` serves
 * `sequence`, `repeat` and `forever`: it counts turns through its steps and gives each the time
 * since that step's own start, while a `Together` gives its members the same time. Both remember
 * which inner actions have begun and not finished, since only those may be finished or aborted.
 * When seeking and finishing they check `playback.stopped` before each inner action, as a
 * call-back may have stopped the whole.
 */
#include "motion/Combinators.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr double endless = std::numeric_limits<double>::infinity();

/// Plays its steps one after the other, `rounds` times over.
class Chain : public CopyableStep<Chain> {
public:
    // The endless case is kept apart because infinity times a length of 0 is not a number. Without
    // steps there are 0 turns, so even an endless chain then has nothing to play.
    Chain(std::vector<Action> steps, double rounds)
        : CopyableStep(rounds == endless ? endless : rounds * lengthOf(steps)), steps_(std::move(steps)),
          turns_(steps_.empty() ? 0 : rounds * static_cast<double>(steps_.size())),
          timeless_(rounds == endless && lengthOf(steps_) <= timeTolerance)
    {}

    // Resets all progress, since an enclosing chain begins the same object again in each round.
    void begin(Playback&) override
    {
        turn_ = 0;
        turnStart_ = 0;
        playing_ = false;
    }

    void seek(Playback& playback, double elapsed) override
    {
        // An endless loop of steps that take no time makes one round a frame.
        for (std::size_t taken = 0; enter(playback); ++taken) {
            if (timeless_ && taken == steps_.size())
                return;
            // The last step stays open, so that an easing can overshoot it and come back.
            const bool last = static_cast<double>(turn_ + 1) == turns_;
            // One call can pass several steps. With steps of 1 and 2 seconds, an elapsed 1.5
            // finishes the first and seeks the second to 0.5.
            if (last || elapsed - turnStart_ < current()->duration() - timeTolerance) {
                current()->seek(playback, elapsed - turnStart_);
                return;
            }
            leave(playback);
        }
    }

    void finish(Playback& playback) override
    {
        // Steps not yet reached are still begun and finished, so a long frame skips no call-back.
        while (enter(playback))
            leave(playback);
    }

    void abort() override
    {
        if (playing_)
            current()->abort();
    }

private:
    static double lengthOf(const std::vector<Action>& steps)
    {
        double length = 0;
        for (const Action& step : steps)
            length += step->duration();
        return length;
    }

    const Action& current() const { return steps_[turn_ % steps_.size()]; }

    /// Begins the step whose turn it is, unless it has begun. False when there is none to play.
    bool enter(Playback& playback)
    {
        if (playback.stopped || static_cast<double>(turn_) >= turns_)
            return false;
        if (!playing_) {
            // Set ahead of `begin`, so that a stop from within it aborts this step.
            playing_ = true;
            current()->begin(playback);
        }
        return true;
    }

    void leave(Playback& playback)
    {
        current()->finish(playback);
        playing_ = false;
        // Adds the step's own length, not the time at which its end was noticed, so the surplus
        // goes to the next step and no delay builds up over the rounds.
        turnStart_ += current()->duration();
        ++turn_;
    }

    std::vector<Action> steps_;
    double turns_;
    bool timeless_;
    std::size_t turn_ = 0;
    double turnStart_ = 0;
    bool playing_ = false;
};

class Together : public CopyableStep<Together> {
public:
    explicit Together(std::vector<Action> members)
        : CopyableStep(longestOf(members)), members_(std::move(members))
    {}

    void begin(Playback& playback) override
    {
        playing_.assign(members_.size(), true);
        for (const Action& member : members_)
            member->begin(playback);
    }

    void seek(Playback& playback, double elapsed) override
    {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            // With members of 1 and 3 seconds, an elapsed 1.2 finishes the first and seeks the
            // second to 1.2. The doubled tolerance below counts a member among the longest if it
            // is at most one tolerance shorter than the whole.
            const double end = members_[i]->duration() - timeTolerance;
            // The longest members stay open, so that an easing can overshoot them and come back.
            if (elapsed >= end && end < duration() - 2 * timeTolerance)
                finishMember(playback, i);
            else if (playing_[i] && !playback.stopped)
                members_[i]->seek(playback, elapsed);
        }
    }

    void finish(Playback& playback) override
    {
        for (std::size_t i = 0; i < members_.size(); ++i)
            finishMember(playback, i);
    }

    void abort() override
    {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (playing_[i])
                members_[i]->abort();
        }
    }

private:
    static double longestOf(const std::vector<Action>& members)
    {
        double longest = 0;
        for (const Action& member : members)
            longest = std::max(longest, member->duration());
        return longest;
    }

    // `seek` calls this in each frame after the member's end, and the flag lets only the first
    // call through. It is cleared after `finish`, so a stop from within still aborts this member.
    void finishMember(Playback& playback, std::size_t i)
    {
        if (playing_[i] && !playback.stopped)
            members_[i]->finish(playback);
        playing_[i] = false;
    }

    std::vector<Action> members_;
    std::vector<bool> playing_;
};

} // namespace

Action sequence(std::vector<Action> steps)
{
    return Chain(std::move(steps), 1);
}

Action together(std::vector<Action> members)
{
    return Together(std::move(members));
}

Action repeat(int times, Action action)
{
    return Chain({std::move(action)}, times);
}

Action forever(Action action)
{
    return Chain({std::move(action)}, endless);
}

} // namespace engine
