// What a particle file says: how particles are born, how they move and how they look.
#pragma once

#include "render/Batch.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {

class PropertyList;

/// A value that differs from one particle to the next, by up to its variance either way.
template <class Value>
struct Varying {
    Value mean{};
    Value variance{};
};

struct Emitter {
    enum class Kind { gravity, radius };

    /// Throws std::runtime_error with the reason.
    static Emitter read(const PropertyList& list);

    Kind kind = Kind::gravity;
    std::size_t mostParticles = 0;
    /// Negative for no end.
    float duration = 0;
    Varying<Vec2> position;
    Varying<float> lifespan;
    /// Degrees, anticlockwise from the right.
    Varying<float> direction;

    /// Of a gravity emitter.
    Vec2 gravity{};
    Varying<float> speed;
    Varying<float> radialAcceleration;
    Varying<float> tangentialAcceleration;

    /// Of a radius emitter.
    Varying<float> startRadius;
    Varying<float> endRadius;
    Varying<float> degreesPerSecond;

    /// A negative end size or end radius keeps the one at the start.
    Varying<float> startSize;
    Varying<float> endSize;
    Varying<float> startRotation;
    Varying<float> endRotation;
    Varying<glm::vec4> startColor;
    Varying<glm::vec4> endColor;
    Blend blend;

    /// The bytes of a PNG, or else the name of one.
    std::string embeddedPicture;
    std::string pictureFile;

    /// Each key whose value was no finite number, with the value and the default that replaced it.
    std::vector<std::string> flaws;
};

} // namespace engine
