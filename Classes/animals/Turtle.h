// The turtle: it sways its neck, and a tap makes it hide in its shell, which hops and rocks.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Turtle : public Layer {
public:
    static Ref<Turtle> create() { return make<Turtle>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void SetTouchON() { setTouchEnabled(true); }
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{40, 3};
    Layer* trunk_{};
    Sprite *rightLeg1_{}, *rightLeg2_{}, *leftLeg1_{}, *leftLeg2_{}, *shell_{}, *legHole_{};
    Sprite *neck_{}, *head_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
