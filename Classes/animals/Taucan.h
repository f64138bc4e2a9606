// The toucan: it opens and shuts its great beak, and a tap makes it hop and flap.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Taucan : public Layer {
public:
    static Ref<Taucan> create() { return make<Taucan>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{68, 3};
    Layer* trunk_{};
    Sprite *leg1_{}, *leg2_{}, *tail_{}, *body_{}, *wing_{}, *lowerBeak_{}, *upperBeak_{}, *leftBlink_{},
        *rightBlink_{};
};

} // namespace pellowen
