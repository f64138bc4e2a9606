// The bat: it flutters on the spot, and a tap sends it up twice, squeaking until it settles.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Bat : public Layer {
public:
    static Ref<Bat> create() { return make<Bat>(); }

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

    Voice voice_{63, 3};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{};
    Sprite *leftWing_{}, *rightWing_{}, *leftHand_{}, *rightHand_{}, *leftLeg_{}, *rightLeg_{};
    Sprite *leftEar_{}, *rightEar_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
