// The woodpecker: it bobs and flicks its tail, and a tap makes it chatter and hop twice.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Woodpeaker : public Layer {
public:
    static Ref<Woodpeaker> create() { return make<Woodpeaker>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Call_Idel();
    void Idle();
    void Idle_EB();
    void bob(float half);
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{70, 3};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{};
    Sprite *tail_{}, *body_{}, *wing_{}, *leftLeg_{}, *rightLeg_{}, *openBeak_{}, *closedBeak_{}, *eye_{},
        *blink_{};
};

} // namespace pellowen
