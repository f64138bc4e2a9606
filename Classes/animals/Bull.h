// The bull: it nods and swishes its tail, and a tap makes it rear back and buck.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Bull : public Layer {
public:
    static Ref<Bull> create() { return make<Bull>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void JumpBehindLegs();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{73, 3};
    Layer* whole_{};
    Sprite *face_{}, *leftBlink_{}, *rightBlink_{}, *body_{}, *tail_{};
    // Each leg is named after its picture: the behind pair is drawn behind the body, the front pair
    // before it, and left and right are their sides of the screen.
    Sprite *leftBehindLeg_{}, *rightBehindLeg_{}, *leftFrontLeg_{}, *rightFrontLeg_{};
};

} // namespace pellowen
