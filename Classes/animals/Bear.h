// The bear: it breathes and blinks, and a tap makes it nod and growl.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Bear : public Layer {
public:
    static Ref<Bear> create() { return make<Bear>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idel();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{17, 3};
    Sprite *face_{}, *leftEar_{}, *rightEar_{}, *body_{};
    Sprite *frontLeg1_{}, *frontLeg2_{}, *backLeg1_{}, *backLeg2_{};
};

} // namespace pellowen
