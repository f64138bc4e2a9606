// The squirrel: it sways its tail, and a tap makes it hop twice, waving and chattering.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Squirrel : public Layer {
public:
    static Ref<Squirrel> create() { return make<Squirrel>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void change_lips();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{43, 2};
    MouthState mouthState_;
    Layer* trunk_{};
    Sprite *tail_{}, *leftLeg_{}, *rightLeg_{}, *leftArm_{}, *rightArm_{};
    Sprite *leftEar_{}, *rightEar_{}, *leftBlink_{}, *rightBlink_{}, *mouth_{}, *teeth_{}, *tuft_{};
};

} // namespace pellowen
