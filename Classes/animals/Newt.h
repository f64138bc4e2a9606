// The newt: it breathes and sways its tail, and a tap sends it on a slow walk to the right and back.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Newt : public Layer {
public:
    static Ref<Newt> create() { return make<Newt>(); }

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

    Voice voice_{75, 2};
    Layer* trunk_{};
    Sprite *nearHindLeg_{}, *nearForeleg_{}, *farHindLeg_{}, *farForeleg_{};
    Sprite *tail_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
