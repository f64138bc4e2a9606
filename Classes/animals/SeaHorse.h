// The seahorse: it paddles with its fin, and a tap makes it curl its tail and blow bubbles.
#pragma once

#include "kit/Puppet.h"
#include "particles/ParticleSystem.h"

namespace pellowen {

class SeaHorse : public Layer {
public:
    static Ref<SeaHorse> create() { return make<SeaHorse>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void SeaHorse_Animation();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{38, 3};
    Layer* whole_{};
    ParticleSystem* bubbles_{};
    Sprite *tail_{}, *body_{}, *face_{}, *fin_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
