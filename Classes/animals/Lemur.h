// The lemur: it sways its ringed tail, and a tap makes it jump with swinging limbs.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Lemur : public Layer {
public:
    static Ref<Lemur> create() { return make<Lemur>(); }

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

    Voice voice_{45, 2};
    Layer* whole_{};
    Sprite *body_{}, *tail_{}, *farArm_{}, *nearArm_{}, *farLeg_{}, *nearLeg_{};
    Sprite *face_{}, *leftEar_{}, *rightEar_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
