// The skunk: it sways its tail, and a tap makes it turn round, hop away and hop home.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Skunk : public Layer {
public:
    static Ref<Skunk> create() { return make<Skunk>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void method_call();
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{58, 3};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{};
    Sprite *tail_{}, *leftLeg_{}, *rightLeg_{}, *nearArm_{}, *farPaw_{};
};

} // namespace pellowen
