// The canary: it sways and blinks, and a tap sends it off to the left and back in from the right, singing.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Canary : public Layer {
public:
    static Ref<Canary> create() { return make<Canary>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void change_break();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{67, 3};
    MouthState mouthState_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *rightLeg_{}, *leftLeg_{}, *backWing_{}, *upperWing_{};
    Sprite *rightBlink_{}, *leftBlink_{}, *beak_{};
};

} // namespace pellowen
