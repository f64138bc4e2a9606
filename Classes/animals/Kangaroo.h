// The kangaroo, with a joey in her pouch: both sway and blink, and a tap makes her hop three times.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Kangaroo : public Layer {
public:
    static Ref<Kangaroo> create() { return make<Kangaroo>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void TouchON() { setTouchEnabled(true); }
    void stopIdle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{6, 2};
    Layer* whole_{};
    Sprite *body_{}, *tail_{}, *leg1_{}, *leg2_{};
    Sprite *momFace_{}, *momEar1_{}, *momEar2_{}, *momBlink_{}, *momEyebrows_{};
    Sprite *joeyFace_{}, *joeyEar1_{}, *joeyEar2_{}, *joeyBlink_{}, *joeyEyebrows_{};
};

} // namespace pellowen
