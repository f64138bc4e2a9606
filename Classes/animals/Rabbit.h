// The rabbit: it wags its ears and tail, and a tap makes it turn round and hop away and back.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Rabbit : public Layer {
public:
    static Ref<Rabbit> create() { return make<Rabbit>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void method_call();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();
    void resumeAfter(float seconds);

    Voice voice_{53, 3};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *leg1_{}, *leg2_{}, *leftHand_{}, *rightHand_{};
    Sprite *leftEar_{}, *rightEar_{}, *nose_{}, *leftEye_{}, *rightEye_{};
};

} // namespace pellowen
