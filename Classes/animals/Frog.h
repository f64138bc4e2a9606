// The frog: it breathes and flicks out its tongue, and a tap makes it leap.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Frog : public Layer {
public:
    static Ref<Frog> create() { return make<Frog>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{46, 3};
    Layer *whole_{}, *head_{};
    Sprite *body_{}, *face_{}, *leftArm_{}, *rightArm_{};
    Sprite *leftThigh_{}, *leftShin_{}, *rightThigh_{}, *rightShin_{};
};

} // namespace pellowen
