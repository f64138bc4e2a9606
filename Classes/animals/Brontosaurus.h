// The brontosaurus: it breathes and nods, and a tap makes it walk four steps on the spot.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Brontosaurus : public Layer {
public:
    static Ref<Brontosaurus> create() { return make<Brontosaurus>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void TouchON() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void Leganim1();
    void Leganim2();
    void stepWith(std::initializer_list<Sprite*> limbs);
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{28, 2};
    bool secondStepPending_ = false;
    Layer* whole_{};
    Sprite *face_{}, *blink_{}, *body_{}, *tail_{}, *leftBackLeg_{}, *rightBackLeg_{};
    Sprite *leftUpperArm_{}, *leftLowerArm_{}, *rightUpperArm_{}, *rightLowerArm_{};
};

} // namespace pellowen
