// The flamingo: it works its wing and beak, and a tap makes it bob and stand on one leg.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Flamingo : public Layer {
public:
    static Ref<Flamingo> create() { return make<Flamingo>(); }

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

    Voice voice_{62, 4};
    Track wingLoop_;
    Layer *whole_{}, *trunk_{}, *head_{};
    Sprite *neck_{}, *face_{}, *blink_{}, *lowerBeak_{}, *upperBeak_{};
    Sprite *thigh_{}, *straightShin_{}, *bentShin_{}, *body_{}, *wing_{};
};

} // namespace pellowen
