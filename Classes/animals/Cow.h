// The cow: it breathes and blinks, and a tap makes it hop three times and chew.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Cow : public Layer {
public:
    static Ref<Cow> create() { return make<Cow>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void change_mouth();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{21, 3};
    MouthState mouthState_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *rightArm_{}, *rightLeg_{}, *leftArm_{}, *leftLeg_{};
    Sprite *leftEyeWhite_{}, *rightEyeWhite_{}, *leftBlink_{}, *rightBlink_{}, *mouth_{};
    Sprite *leftHorn_{}, *rightHorn_{}, *leftEar_{}, *rightEar_{};
};

} // namespace pellowen
