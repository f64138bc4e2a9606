// The monkey: it breathes and wiggles its ears, and a tap makes it leap with its limbs tucked in.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Monkey : public Layer {
public:
    static Ref<Monkey> create() { return make<Monkey>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Call_Idel();
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{20, 3};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{}, *features_{};
    Sprite *leftArm_{}, *rightArm_{}, *leftHand_{}, *rightHand_{};
    Sprite *leftLeg_{}, *rightLeg_{}, *leftFoot_{}, *rightFoot_{};
    Sprite *leftEar_{}, *rightEar_{}, *lips_{}, *nose_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
