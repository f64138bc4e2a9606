// The panda, which is silent: it twitches its ears, and a tap makes it jump for joy.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Panda : public Layer {
public:
    static Ref<Panda> create() { return make<Panda>(); }

private:
    void init() override;
    void touchBegan(Vec2 touch) override;
    void Call_Idel();
    void Idle();
    void Idle_EB();
    void Tap();

    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{}, *features_{};
    Sprite *leftLeg_{}, *rightLeg_{}, *leftHand_{}, *rightHand_{};
    Sprite *leftEar_{}, *rightEar_{}, *lips_{}, *nose_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
