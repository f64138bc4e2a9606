// The dog: it sits, pants and wags its tail, and a tap makes it hop three times.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Dog : public Layer {
public:
    static Ref<Dog> create() { return make<Dog>(); }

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

    Voice voice_{30, 3};
    MouthState mouthState_;
    Layer *trunk_{}, *head_{};
    Sprite *nearFrontLeg_{}, *farFrontLeg_{}, *nearBackLeg_{}, *farBackLeg_{}, *tail_{};
    Sprite *leftEar_{}, *rightEar_{}, *mouth_{}, *blink_{};
};

} // namespace pellowen
