// The horse: it chews and swings its tail, and a tap makes it rear up twice.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Horse : public Layer {
public:
    static Ref<Horse> create() { return make<Horse>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{33, 3};
    /// The layer also carries the play mode's entry slide, which must run on.
    Track rearing_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *frontUpperLeg1_{}, *frontLowerLeg1_{}, *frontUpperLeg2_{}, *frontLowerLeg2_{};
    Sprite *jaw_{}, *backEar_{}, *frontEar_{}, *blink_{};
};

} // namespace pellowen
