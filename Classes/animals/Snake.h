// The snake: it bobs and flicks its tail, and a tap makes it draw in its tongue and wriggle.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Snake : public Layer {
public:
    static Ref<Snake> create() { return make<Snake>(); }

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

    Voice voice_{47, 3};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{};
    Sprite *body_{}, *tail_{}, *tongue_{}, *nose_{};
    Sprite *leftWhite_{}, *rightWhite_{}, *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
