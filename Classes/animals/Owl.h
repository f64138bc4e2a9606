// The owl: it breathes and blinks in its tree, and a tap makes it hop three times.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Owl : public Layer {
public:
    static Ref<Owl> create() { return make<Owl>(); }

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

    Voice voice_{12, 3};
    MouthState mouthState_;
    Layer *trunk_{}, *head_{};
    Sprite *branch_{}, *nearWing_{}, *farWing_{}, *leftLeg_{}, *rightLeg_{};
    Sprite *eyebrows_{}, *leftBlink_{}, *rightBlink_{}, *lowerBeak_{};
};

} // namespace pellowen
