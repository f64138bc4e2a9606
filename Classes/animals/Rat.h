// The rat: it breathes and swings its tail, and a tap makes it hop three times with its arms out.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Rat : public Layer {
public:
    static Ref<Rat> create() { return make<Rat>(); }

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
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{29, 2};
    MouthState mouthState_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *leftLeg_{}, *rightLeg_{};
    Sprite *leftArm_{}, *rightArm_{}, *leftRestingHand_{}, *rightRestingHand_{};
    Sprite *leftEar_{}, *rightEar_{}, *lip_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
