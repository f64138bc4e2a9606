// A node that gives off particles, as a property list describes them.
#pragma once

#include "particles/Particle.h"
#include "scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    /// Starts emitting, at the position that the file gives. A bad file leaves the node inert.
    explicit ParticleSystem(const std::string& file);

    /// The particles that are out finish their lives.
    void stop() { emitting_ = false; }
    /// Clears the particles and begins afresh.
    void restart();

private:
    void update(float seconds) override;
    void draw(Batch& batch, const Transform& toScreen) const override;
    void emit(float seconds);

    Emitter emitter_;
    /// Null for a bad file.
    Ref<Texture> texture_;
    std::vector<Particle> particles_;
    bool emitting_ = true;
    float elapsed_ = 0;
    /// The fraction of a particle that is left over from earlier frames.
    float owed_ = 0;
};

} // namespace engine
