// The parrot: it flicks its tail and snaps its beak, and a tap makes it squawk and hop twice.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Parrot : public Layer {
public:
    static Ref<Parrot> create() { return make<Parrot>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void method_call();
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{57, 3};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *leftLeg_{}, *rightLeg_{}, *hiddenWing_{}, *wing_{};
    Sprite *eyeWhite_{}, *eye_{}, *blink_{}, *lowerBeak_{}, *upperBeak_{};
};

} // namespace pellowen
