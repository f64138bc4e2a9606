// An action is a value that describes a change over time; a node runs a copy of it.
#pragma once

#include <concepts>
#include <memory>

namespace engine {

class Node;

/// Times closer than this are the same moment, so that 0.2f s is exactly 12 frames of 1/60 s.
inline constexpr double timeTolerance = 1e-4;

/// What the steps of one running action share.
struct Playback {
    Node& node;
    /// A call-back may stop the very action that it is part of; no later step starts then.
    bool stopped = false;
};

/// The behaviour of one kind of action. A step is begun, sought any number of times, then finished or
/// aborted; a loop begins it again.
class Step {
public:
    explicit Step(double duration) : duration_(duration) {}
    virtual ~Step() = default;

    double duration() const { return duration_; }

    virtual std::unique_ptr<Step> clone() const = 0;
    virtual void begin(Playback& /*playback*/) {}
    /// Under an easing that overshoots, `elapsed` may lie outside the duration.
    virtual void seek(Playback& /*playback*/, double /*elapsed*/) {}
    /// Lands exactly on the end value.
    virtual void finish(Playback& /*playback*/) {}
    virtual void abort() {}

private:
    double duration_;
};

/// The base of a step that is cloned by copying.
template <class Derived>
class CopyableStep : public Step {
public:
    using Step::Step;
    std::unique_ptr<Step> clone() const override
    {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

class Action {
public:
    template <std::derived_from<Step> Kind>
    Action(Kind step) : step_(std::make_unique<Kind>(std::move(step)))
    {}
    Action(const Action& other);
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    Step* operator->() const { return step_.get(); }

private:
    std::unique_ptr<Step> step_;
};

/// Names one running action of a node. The default names none.
enum class ActionHandle : unsigned long {};

} // namespace engine
