// The crow: it breathes, and a tap sends it on a flight that ends where it began.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Crow : public Layer {
public:
    static Ref<Crow> create() { return make<Crow>(); }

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

    Voice voice_{65, 3};
    Layer* whole_{};
    Sprite *body_{}, *nearWing_{}, *farWing_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
