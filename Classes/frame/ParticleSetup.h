// The transparent layer over a play mode, on which bursts of particles are shown.
#pragma once

#include "Prelude.h"

namespace pellowen {

class ParticleSetup : public Layer {
public:
    static Ref<ParticleSetup> create() { return make<ParticleSetup>(); }
    void init() override { setTouchEnabled(true); }

    void touchBegan(Vec2 touch) override { lastTouch_ = toLocal(touch); }
    void touchMoved(Vec2 touch) override { lastTouch_ = toLocal(touch); }
    void touchEnded(Vec2 touch) override { lastTouch_ = toLocal(touch); }
    Vec2 lastTouch() const { return lastTouch_; }

    /// After the delay, the phase-complete burst in the middle or the tool-complete burst at the point.
    /// Each has its own timer, so two bursts can be pending; both then show what was asked for last.
    void ResetParticle(bool phaseComplete, Vec2 point, float delaySeconds);
    void ResetParticle1(bool phaseComplete, Vec2 point, float delaySeconds);

private:
    void ResetTimer();
    void ResetTimer1() { ResetTimer(); }
    void addBurst(const std::string& file, Vec2 position, int z);

    Vec2 lastTouch_{};
    bool phaseComplete_ = false;
    Vec2 burstPoint_{};
};

} // namespace pellowen
