/*
 * Gives a particle its own random values at birth, then moves and draws it. Its position is
 * relative to the emitter, and the caller's `toScreen` takes it from there to the screen. A radius
 * particle gets its position straight from its age, while a gravity particle builds up velocity
 * and position frame by frame, so its path depends on the frame times.
 */
#include "particles/Particle.h"

#include "platform/Random.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float pick(const Varying<float>& value)
{
    // A draw of 0 gives -1 and one of 2^31 gives 0, so a mean of 10 with a variance of 4 becomes 6
    // or 10.
    const float minusOneToOne = static_cast<float>(random32()) / 0x1p31f - 1;
    return value.mean + value.variance * minusOneToOne;
}

template <glm::length_t length>
glm::vec<length, float> pick(const Varying<glm::vec<length, float>>& value)
{
    glm::vec<length, float> picked;
    // Each component gets its own draw, so the channels of a colour vary independently.
    for (glm::length_t index = 0; index < length; ++index)
        picked[index] = pick({value.mean[index], value.variance[index]});
    return picked;
}

float pickLength(const Varying<float>& value)
{
    return std::max(pick(value), 0.0f);
}

glm::vec4 pickColor(const Varying<glm::vec4>& value)
{
    return glm::clamp(pick(value), 0.0f, 1.0f);
}

Vec2 heading(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

// The position takes only the variance, since the emitter's own place is not part of it.
// `velocity_` is computed from `direction_`, so the class has to declare `direction_` first.
Particle::Particle(const Emitter& emitter)
    : lifespan_(pick(emitter.lifespan)), direction_(glm::radians(pick(emitter.direction))),
      position_(pick(Varying<Vec2>{.variance = emitter.position.variance})),
      velocity_(heading(direction_) * pick(emitter.speed)),
      radialAcceleration_(pick(emitter.radialAcceleration)),
      tangentialAcceleration_(pick(emitter.tangentialAcceleration)),
      turnRate_(glm::radians(pick(emitter.degreesPerSecond))), radius_{pickLength(emitter.startRadius),
                                                                       pickLength(emitter.endRadius)},
      size_{pickLength(emitter.startSize), pickLength(emitter.endSize)},
      rotation_{pick(emitter.startRotation), pick(emitter.endRotation)}, color_{pickColor(emitter.startColor),
                                                                                pickColor(emitter.endColor)}
{
    // Tests the mean, because the picked value has been raised to at least 0 and no longer shows
    // the sign.
    if (emitter.endRadius.mean < 0)
        radius_.end = radius_.start;
    if (emitter.endSize.mean < 0)
        size_.end = size_.start;
}

void Particle::advance(const Emitter& emitter, float seconds)
{
    age_ += seconds;
    if (dead())
        return;
    if (emitter.kind == Emitter::Kind::radius) {
        // The direction points from the particle to the centre.
        position_ = -heading(direction_ + turnRate_ * age_) * now(radius_);
        return;
    }
    const float distance = glm::length(position_);
    // A particle exactly at the centre has no outward direction. The zero vector spares it the
    // division by 0 and leaves only gravity to act on it.
    const Vec2 outward = distance > 0 ? position_ / distance : Vec2();
    const Vec2 sideways{-outward.y, outward.x};
    velocity_ +=
        (emitter.gravity + outward * radialAcceleration_ + sideways * tangentialAcceleration_) * seconds;
    position_ += velocity_ * seconds;
}

void Particle::draw(Batch& batch, const Transform& toScreen, Texture* texture, Blend blend) const
{
    // Negated, so that a positive rotation turns the opposite way to the angles of `heading`.
    const Vec2 side = heading(-glm::radians(now(rotation_))) * now(size_);
    const Transform toEmitter{{side, 0}, {-side.y, side.x, 0}, {position_, 1}};
    // Adding 0.5 makes the conversion round to the nearest: 0.5 becomes 128, and 1 gives 255.5,
    // which is cut to 255.
    const glm::u8vec4 color(now(color_) * 255.0f + 0.5f);
    batch.addQuad(texture, toScreen * toEmitter, {{-0.5f, -0.5f}, {1, 1}}, {{0, 0}, {1, 1}},
                  premultiplied({color.r, color.g, color.b}, color.a), blend);
}

} // namespace engine
