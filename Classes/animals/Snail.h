// The snail: it waves its eye stalks, and a tap makes it hide in its shell for a moment.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Snail : public Layer {
public:
    static Ref<Snail> create() { return make<Snail>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Tap();
    void Sheep_Rotate();
    void Order_Change();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{13, 3};
    Layer *shellGroup_{}, *bodyGroup_{};
    Sprite *shell_{}, *body_{}, *backHand_{}, *face_{}, *rightStalk_{}, *leftStalk_{};
};

} // namespace pellowen
