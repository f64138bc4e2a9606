// The gorilla: it breathes and blinks, and a tap makes it hop and beat its chest.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Gorilla : public Layer {
public:
    static Ref<Gorilla> create() { return make<Gorilla>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Tap();
    void Hand_Animation();
    void raiseArms(bool raised);
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{42, 3};
    Layer* whole_{};
    Sprite *body_{}, *leftRestingArm_{}, *rightRestingArm_{};
    Sprite *leftArm_{}, *leftForearm_{}, *rightArm_{}, *rightForearm_{};
};

} // namespace pellowen
