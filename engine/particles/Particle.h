// One particle, in its emitter's space.
#pragma once

#include "particles/Emitter.h"

namespace engine {

class Particle {
public:
    /// Draws its own values at random from the emitter's.
    explicit Particle(const Emitter& emitter);

    void advance(const Emitter& emitter, float seconds);
    bool dead() const { return age_ >= lifespan_; }
    /// Only while it lives.
    void draw(Batch& batch, const Transform& toScreen, Texture* texture, Blend blend) const;

private:
    /// What changes evenly from birth to death.
    template <class Value>
    struct Ramp {
        Value start;
        Value end;
    };

    template <class Value>
    Value now(const Ramp<Value>& ramp) const
    {
        return ramp.start + (ramp.end - ramp.start) * (age_ / lifespan_);
    }

    float age_ = 0;
    float lifespan_;
    /// Radians.
    float direction_;
    Vec2 position_;
    Vec2 velocity_;
    float radialAcceleration_;
    float tangentialAcceleration_;
    float turnRate_;
    Ramp<float> radius_;
    Ramp<float> size_;
    Ramp<float> rotation_;
    Ramp<glm::vec4> color_;
};

} // namespace engine
