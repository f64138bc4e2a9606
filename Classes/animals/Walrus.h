// The walrus: it breathes and blinks, and a tap makes it rock back, chatter and wave its flippers.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Walrus : public Layer {
public:
    static Ref<Walrus> create() { return make<Walrus>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idel();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{23, 3};
    Layer* whole_{};
    Sprite *rump_{}, *belly_{}, *chest_{}, *neck_{}, *faceBox_{}, *face_{};
    Sprite *lips_{}, *leftTusk_{}, *rightTusk_{}, *closedMouth_{}, *muzzle_{};
    Sprite *rightLeg_{}, *rightFlipper_{}, *leftLeg_{}, *leftFlipper_{}, *tail_{};
};

} // namespace pellowen
