// The numbat: a silent animal that flicks its tongue, and hops twice and nods when tapped.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Numbat : public Layer {
public:
    static Ref<Numbat> create() { return make<Numbat>(); }

private:
    void init() override;
    void touchBegan(Vec2 touch) override;
    void Idle();
    void Idle_EB();
    void blink();
    void Tap();

    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *tongue_{}, *leftEar_{}, *rightEar_{}, *eyeStripe_{}, *eye_{}, *closedEye_{};
};

} // namespace pellowen
