// The grasshopper: it sways its wing and antennae, and a tap makes it leap with all six legs flapping.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class GrassHopper : public Layer {
public:
    static Ref<GrassHopper> create() { return make<GrassHopper>(); }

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
    void AnimalProperty();

    Voice voice_{4, 3};
    Layer* whole_{};
    Sprite *body_{}, *wing_{}, *tail_{}, *leg1_{}, *leg2_{}, *leg3_{}, *leg4_{}, *leg5_{}, *leg6_{};
    Sprite *face_{}, *leftBlink_{}, *rightBlink_{}, *antenna1_{}, *antenna2_{};
};

} // namespace pellowen
