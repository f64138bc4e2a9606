// The duck: it opens and shuts its beak, and a tap makes it hop four times, flapping.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Duck : public Layer {
public:
    static Ref<Duck> create() { return make<Duck>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void change_mouth();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{25, 2};
    MouthState mouthState_;
    Layer *trunk_{}, *head_{};
    Sprite *leftFoot_{}, *rightFoot_{}, *leftWing_{}, *rightWing_{}, *hair_{}, *mouth_{};
    Sprite *leftLash_{}, *rightLash_{}, *leftEyebrow_{}, *rightEyebrow_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
