// The orca: it paddles on the spot, and a tap sends a ripple through it.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Orca : public Layer {
public:
    static Ref<Orca> create() { return make<Orca>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{34, 3};
    Layer *whole_{}, *trunk_{};
    Sprite *tail_{}, *dorsalFin_{}, *farFlipper_{}, *nearFlipper_{}, *body_{}, *closedEye_{};
};

} // namespace pellowen
