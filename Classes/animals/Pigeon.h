// The pigeon: it sways its wing and tail, and a tap makes it hop and flutter.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Pigeon : public Layer {
public:
    static Ref<Pigeon> create() { return make<Pigeon>(); }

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

    Voice voice_{69, 3};
    Layer* whole_{};
    Sprite *leg1_{}, *leg2_{}, *tail_{}, *body_{}, *wing_{};
    Sprite *leftBlink_{}, *rightBlink_{}, *lowerBeak_{}, *upperBeak_{};
};

} // namespace pellowen
