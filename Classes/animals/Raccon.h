// The raccoon: it sways and blinks, and a tap makes it stretch, sniff and jump.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Raccon : public Layer {
public:
    static Ref<Raccon> create() { return make<Raccon>(); }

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
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{36, 3};
    RestPositions restPositions_;
    Layer *whole_{}, *inner_{}, *trunk_{}, *head_{};
    Sprite *tail_{}, *body_{}, *leftHand_{}, *rightHand_{};
    Sprite *leftEar_{}, *rightEar_{}, *mouth_{}, *nose_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
