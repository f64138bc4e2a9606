// The pig: it wiggles its ears and blinks, and a tap makes it jump for joy.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Pig : public Layer {
public:
    static Ref<Pig> create() { return make<Pig>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Call_Idel();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty();

    Voice voice_{35, 3};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{};
    Sprite *frontLeg1_{}, *frontLeg2_{}, *backLeg1_{}, *backLeg2_{}, *tail_{};
    Sprite *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{}, *leftBrow_{}, *rightBrow_{};
    Sprite *mouth_{}, *nose_{}, *leftEar_{}, *rightEar_{};
};

} // namespace pellowen
