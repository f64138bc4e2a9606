// The zebra: it swishes its tail and ears, and a tap makes it prance and bray until it settles.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Zebra : public Layer {
public:
    static Ref<Zebra> create() { return make<Zebra>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void method_call();
    void Idle();
    void Idle_EB();
    void Tap();
    void settleAfter(float seconds);
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{41, 2};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *leftEar_{}, *rightEar_{}, *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{}, *muzzle_{},
        *lips_{};
    Sprite *tailBase_{}, *tailMiddle_{}, *tailTip_{}, *leftForearm_{}, *rightForearm_{}, *leftShank_{},
        *rightShank_{};
};

} // namespace pellowen
