// The hippo: it nods and swings its tail and ears, and a tap makes it rock and step on the spot.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Hippo_Animal : public Layer {
public:
    static Ref<Hippo_Animal> create() { return make<Hippo_Animal>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idel_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty();

    Voice voice_{5, 3};
    Track breathing_, nodding_, tailSwing_, backEarSwing_, frontEarSwing_;
    Layer *whole_{}, *head_{}, *trunk_{};
    Sprite *farFrontLeg_{}, *farHindLeg_{}, *nearFrontLeg_{}, *nearHindLeg_{}, *body_{}, *tail_{};
    Sprite *face_{}, *leftBlink_{}, *rightBlink_{}, *backEar_{}, *frontEar_{};
};

} // namespace pellowen
