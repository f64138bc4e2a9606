/*
 * Builds the steps that change a node's properties. Timed changes are `Tween`s of two lambdas: one
 * sets up the state when the step begins, not when the action is made, and the other sets the
 * property from that state and the fraction of time gone. An easing may push the fraction below 0
 * or above 1, so the second lambda has to bear both. Effects without a length go into an
 * `Instant`, pure waiting into a `Delay`.
 */
#include "motion/Actions.h"

#include "scene/Sprite.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

/// A step told by how far along it is. `start` reads the node as the step begins, and gives the state
/// that `apply` gets with each fraction; the last fraction is exactly 1.
template <class Start, class Apply>
class Tween : public CopyableStep<Tween<Start, Apply>> {
public:
    Tween(float seconds, Start start, Apply apply)
        : CopyableStep<Tween>(seconds), start_(std::move(start)), apply_(std::move(apply))
    {}

    void begin(Playback& playback) override { state_ = start_(playback.node); }
    void seek(Playback& playback, double elapsed) override
    {
        // A step of no length has no fraction to compute, and is left to `finish`.
        if (this->duration() > 0)
            apply_(playback.node, state_, static_cast<float>(elapsed / this->duration()));
    }
    void finish(Playback& playback) override { apply_(playback.node, state_, 1.0f); }

private:
    Start start_;
    Apply apply_;
    // Passed to `apply_` as an lvalue, so `jumpBy` and `animate` can keep notes in it from frame
    // to frame. `begin` replaces it, which lets a repeated step start afresh.
    std::invoke_result_t<Start, Node&> state_{};
};

Action tweenTo(Vec2 (Node::*get)() const, void (Node::*set)(Vec2), Vec2 end, float seconds)
{
    return Tween(
        seconds, [=](Node& node) { return (node.*get)(); },
        [=](Node& node, Vec2 from, float t) { (node.*set)(glm::mix(from, end, t)); });
}

// Holds its effect back until `finish`, so an action stopped before then has no effect.
class Instant : public CopyableStep<Instant> {
public:
    explicit Instant(std::function<void(Node&)> effect) : CopyableStep(0), effect_(std::move(effect)) {}
    void finish(Playback& playback) override { effect_(playback.node); }

private:
    std::function<void(Node&)> effect_;
};

class Delay : public CopyableStep<Delay> {
public:
    using CopyableStep::CopyableStep;
};

// One parabola for each jump, 0 at both ends and `height` in the middle. With a height of 30 and 2
// jumps, t = 0.25 gives part = 0.5 and a hop of 30, and t = 1 gives part = 0, back on the ground.
// With 0 jumps the result stays 0, which `moveBy` relies on.
Vec2 hop(float height, int jumps, float t)
{
    const float part = glm::fract(t * static_cast<float>(jumps));
    return {0, 4 * height * part * (1 - part)};
}

} // namespace

Action moveTo(Vec2 position, float seconds)
{
    return tweenTo(&Node::position, &Node::setPosition, position, seconds);
}

Action moveBy(Vec2 offset, float seconds)
{
    return jumpBy(offset, 0, 0, seconds);
}

Action jumpTo(Vec2 position, float height, int jumps, float seconds)
{
    return Tween(
        seconds, [](Node& node) { return node.position(); },
        [=](Node& node, Vec2 from, float t) {
            node.setPosition(glm::mix(from, position, t) + hop(height, jumps, t));
        });
}

Action jumpBy(Vec2 offset, float height, int jumps, float seconds)
{
    // The base follows what others do to the node. Summing each frame's share would gather rounding errors.
    struct Track {
        Vec2 base;
        Vec2 last;
    };
    return Tween(
        seconds,
        [](Node& node) {
            return Track{node.position(), node.position()};
        },
        [=](Node& node, Track& track, float t) {
            // Whatever moved the node since the last frame goes into the base. If this step had
            // set x to 50, from a base of 0, and another action added 10, the base becomes 10, and
            // an offset of 100 at t = 0.6 puts the node at 70.
            track.base += node.position() - track.last;
            track.last = track.base + offset * t + hop(height, jumps, t);
            node.setPosition(track.last);
        });
}

Action scaleTo(Vec2 scale, float seconds)
{
    return tweenTo(&Node::scale, &Node::setScale, scale, seconds);
}

Action scaleTo(float scale, float seconds)
{
    return scaleTo(Vec2{scale, scale}, seconds);
}

Action rotateTo(float degrees, float seconds)
{
    // The turn lies between -180 and 180. From 350 to 10 the remainder of -340 is 20, so the node
    // runs from -10, the same angle as 350, up to 10.
    return Tween(
        seconds, [=](Node& node) { return std::remainder(degrees - node.rotation(), 360.0f); },
        [=](Node& node, float turn, float t) { node.setRotation(degrees - turn * (1 - t)); });
}

Action rotateBy(float degrees, float seconds)
{
    return Tween(
        seconds, [](Node& node) { return node.rotation(); },
        [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action skewTo(Vec2 degrees, float seconds)
{
    return tweenTo(&Node::skew, &Node::setSkew, degrees, seconds);
}

Action fadeTo(int opacity, float seconds)
{
    // Rounding towards the start keeps the end value for the very end, which "busy at 254" relies on.
    return Tween(
        seconds, [](Node& node) { return node.opacity(); },
        [=](Node& node, int from, float t) {
            // From 0 to 255, t = 0.999 gives 254.7, which is cut to 254. The clamp catches an
            // easing that overshoots.
            node.setOpacity(
                std::clamp(from + static_cast<int>(static_cast<float>(opacity - from) * t), 0, 255));
        });
}

Action tintTo(Color color, float seconds)
{
    const auto channels = [](Color of) { return glm::vec3{of.red, of.green, of.blue}; };
    return Tween(
        seconds, [=](Node& node) { return channels(node.color()); },
        [=](Node& node, glm::vec3 from, float t) {
            // Clamped before the narrowing, because converting a float that doesn't fit into a
            // byte is undefined.
            const glm::vec<3, std::uint8_t> now(glm::clamp(glm::mix(from, channels(color), t), 0.0f, 255.0f));
            node.setColor({now.r, now.g, now.b});
        });
}

Action animate(std::vector<std::string> files, float secondsPerFrame)
{
    const int count = static_cast<int>(files.size());
    return Tween(
        secondsPerFrame * static_cast<float>(count), [](Node&) { return -1; },
        [count, files = std::move(files)](Node& node, int& shown, float t) {
            // The small addition makes up for a fraction that rounding left just short of the next
            // frame. At t = 1 the product is `count`, hence the limit. Without files the limit is
            // -1, which `shown` already holds, so no file is looked up.
            const int frame = std::min(static_cast<int>(t * static_cast<float>(count) + 1e-3f), count - 1);
            if (frame <= shown)
                return;
            shown = frame;
            if (auto* sprite = dynamic_cast<Sprite*>(&node))
                sprite->showWholePicture(files[frame]);
        });
}

Action waves(int count, float amplitude, float seconds)
{
    return Tween(
        seconds, [=](Node&) { return 2 * std::numbers::pi_v<float> * static_cast<float>(count); },
        [=](Node& node, float lastPhase, float t) {
            node.setRipple(Ripple{amplitude, lastPhase * t});
        });
}

Action stopWaves()
{
    return Instant([](Node& node) { node.setRipple({}); });
}

Action delay(float seconds)
{
    return Delay(seconds);
}

Action show()
{
    return Instant([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return Instant([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position)
{
    return Instant([=](Node& node) { node.setPosition(position); });
}

Action call(std::function<void()> callback)
{
    return Instant([callback = std::move(callback)](Node&) { callback(); });
}

} // namespace engine
