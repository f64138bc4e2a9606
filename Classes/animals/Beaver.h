// The beaver: it breathes and wags its tail, and a tap makes it hop three times and wave.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Beaver : public Layer {
public:
    static Ref<Beaver> create() { return make<Beaver>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void showWaving(bool waving);
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{60, 3};
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *leftHand_{}, *rightHand_{}, *leftWavingArm_{}, *rightWavingArm_{};
    Sprite *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
