// The dragon: it nods and stirs its wings, and a tap makes it flutter up and down again.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Dragon : public Layer {
public:
    static Ref<Dragon> create() { return make<Dragon>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Call_Idel();
    void Idle();
    void Idle_EB();
    void Mouth_open();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{9, 2};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{};
    Sprite *leftHand_{}, *rightHand_{}, *leftLeg_{}, *rightLeg_{}, *leftWing_{}, *rightWing_{}, *tail_{};
    Sprite *mouth_{}, *blink_{};
};

} // namespace pellowen
