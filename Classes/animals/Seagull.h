// The seagull: it sways and snaps its beak, and a tap makes it flap, hop and tread on the spot.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Seagull : public Layer {
public:
    static Ref<Seagull> create() { return make<Seagull>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Call_Idel();
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{71, 3};
    RestPositions restPositions_;
    Layer *whole_{}, *upperBody_{}, *trunk_{}, *head_{};
    Sprite *tail_{}, *wing_{}, *beak_{}, *eye_{}, *blink_{}, *rightLeg_{}, *leftLeg_{};
};

} // namespace pellowen
