/*
 * Wraps an action in one that hands it a bent time. A curve gets fractions from 0 up to 1 and may
 * answer outside that range, which sends the inner action before its start or past its end for a
 * while. The final state doesn't depend on the curve, as `finish` goes straight to the inner
 * action.
 */
#include "motion/Easing.h"

#include <cmath>
#include <numbers>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {
namespace {

constexpr double pi = std::numbers::pi;

/// Maps the fraction of its own time that has passed to the fraction of the action's.
template <class Curve>
class Eased : public CopyableStep<Eased<Curve>> {
public:
    Eased(Action action, Curve curve, double rate = 1)
        : CopyableStep<Eased>(action->duration() / rate), action_(std::move(action)), curve_(curve),
          rate_(rate)
    {}

    void begin(Playback& playback) override { action_->begin(playback); }
    void seek(Playback& playback, double elapsed) override
    {
        const double length = this->duration();
        // Endless actions, and times outside the length that an enclosing easing may send, have no
        // fraction to give the curve and pass on unbent. A length of 0 fails the test too, so
        // nothing is divided by it.
        const bool within = elapsed >= 0 && elapsed < length && std::isfinite(length);
        // An action of 2 seconds at rate 2 has a length of 1. At 0.5 a linear curve gives 0.5, and
        // 2 * 0.5 * 1 seeks the action to 1 second.
        action_->seek(playback, rate_ * (within ? curve_(elapsed / length) * length : elapsed));
    }
    void finish(Playback& playback) override { action_->finish(playback); }
    void abort() override { action_->abort(); }

private:
    Action action_;
    Curve curve_;
    double rate_;
};

/// A swing about 0 that starts at -1 and dies away.
double spring(double t, double period)
{
    return -std::exp2(-10 * t) * std::cos(2 * pi * t / period);
}

} // namespace

Action atSpeed(float rate, Action action)
{
    return Eased(std::move(action), &glm::linearInterpolation<double>, rate);
}

Action easeIn(float rate, Action action)
{
    return Eased(std::move(action), [=](double t) { return std::pow(t, rate); });
}

Action sineOut(Action action)
{
    return Eased(std::move(action), &glm::sineEaseOut<double>);
}

Action backIn(Action action)
{
    return Eased(std::move(action), [](double t) { return glm::backEaseIn(t); });
}

Action backOut(Action action)
{
    return Eased(std::move(action), [](double t) { return glm::backEaseOut(t); });
}

Action backInOut(Action action)
{
    return Eased(std::move(action), [](double t) { return glm::backEaseInOut(t); });
}

Action bounceOut(Action action)
{
    // Four parabolas, each rebound a quarter as high as the one before.
    return Eased(std::move(action), [](double t) {
        // The impacts are at x = 1, 2 and 2.5, where neighbouring arcs both give 1, so the curve
        // has no jump. In between it falls back, to 0.75 at x = 1.5.
        const double x = 2.75 * t;
        const auto arc = [=](double middle, double height) {
            return (x - middle) * (x - middle) + 1 - height;
        };
        return x < 1     ? arc(0, 1)
               : x < 2   ? arc(1.5, 0.25)
               : x < 2.5 ? arc(2.25, 0.0625)
                         : arc(2.625, 0.015625);
    });
}

Action elasticOut(float period, Action action)
{
    // With a period of 0.3, t = 0.15 is half a swing and gives about 1.35, well past the end,
    // before it settles.
    return Eased(std::move(action), [=](double t) { return 1 + spring(t, period); });
}

Action elasticInOut(float period, Action action)
{
    return Eased(std::move(action), [=](double t) {
        // Mirrored about t = 0.5, where the swing is -0.5 and both branches meet at 0.5.
        const double swing = spring(std::abs(2 * t - 1), period) / 2;
        return t < 0.5 ? -swing : 1 + swing;
    });
}

} // namespace engine
