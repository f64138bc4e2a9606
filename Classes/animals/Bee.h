// The bee: it bobs and swings its limbs, and a tap makes it bounce, look about and beat its wings.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Bee : public Layer {
public:
    static Ref<Bee> create() { return make<Bee>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void TouchON() { setTouchEnabled(true); }
    void Idle_EB();
    void Tap();
    void makeZeroRoatation();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{16, 3};
    Layer* whole_{};
    Sprite *body_{}, *tail_{}, *leftWing_{}, *rightWing_{}, *leftArm_{}, *rightArm_{}, *leftLeg_{},
        *rightLeg_{};
    Sprite *face_{}, *leftFeeler_{}, *rightFeeler_{}, *leftEye_{}, *rightEye_{};
    Sprite *leftBlink_{}, *rightBlink_{}, *leftBrow_{}, *rightBrow_{};
};

} // namespace pellowen
