// The camel: it breathes and swings its tail, and a tap makes it bob at the knees.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Camel : public Layer {
public:
    static Ref<Camel> create() { return make<Camel>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{18, 2};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *body_{}, *tail_{}, *blink_{};
    Sprite *frontUpperLeg1_{}, *frontUpperLeg2_{}, *frontLowerLeg1_{}, *frontLowerLeg2_{};
    Sprite *hindUpperLeg1_{}, *hindUpperLeg2_{}, *hindLowerLeg1_{}, *hindLowerLeg2_{};
};

} // namespace pellowen
