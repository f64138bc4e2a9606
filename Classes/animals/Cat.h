// The cat: it tilts its head and twitches its ears, and a tap makes it stretch.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Cat : public Layer {
public:
    static Ref<Cat> create() { return make<Cat>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void standStill();
    void sway(float breath);
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty();

    Voice voice_{10, 3};
    Layer* whole_{};
    // Each leg is named after its picture: the behind pair is drawn behind the body, the front pair
    // before it, and left and right are their sides of the screen.
    Sprite *body_{}, *tail_{}, *leftBehindLeg_{}, *rightBehindLeg_{}, *leftFrontLeg_{}, *rightFrontLeg_{};
    Sprite *face_{}, *leftEar_{}, *rightEar_{}, *leftBrow_{}, *rightBrow_{};
    Sprite *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
