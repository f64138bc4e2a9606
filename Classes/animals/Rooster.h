// The rooster: it sways and works its beak, and a tap makes it flap its wing and hop.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Rooster : public Layer {
public:
    static Ref<Rooster> create() { return make<Rooster>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Call_Idel();
    void Idle();
    void Idle_EB();
    void Mouth_open();
    void Tap();
    void nod();
    void rippleFeathers(float riseTime);
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{37, 3};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{};
    std::vector<Sprite*> feathers_;
    Sprite *tail_{}, *wing_{}, *rightLeg_{}, *leftLeg_{};
    Sprite *upperBeak_{}, *lowerBeak_{}, *comb_{}, *wattle_{}, *blink_{};
};

} // namespace pellowen
