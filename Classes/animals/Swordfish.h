// The swordfish: it opens and shuts its bill, and a tap makes it ripple and beat its fins.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Swordfish : public Layer {
public:
    static Ref<Swordfish> create() { return make<Swordfish>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{79, 3};
    Track waves_;
    Layer* trunk_{};
    Sprite *body_{}, *jaw_{}, *sword_{}, *blink_{};
    Sprite *farFin_{}, *rearFin_{}, *nearFin_{}, *tail_{};
};

} // namespace pellowen
