// The tiger: it breathes and swings its tail, and a tap makes it rear up and roar.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Tiger : public Layer {
public:
    static Ref<Tiger> create() { return make<Tiger>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{31, 3};
    Layer *trunk_{}, *head_{};
    Sprite *backLeg1_{}, *backLeg2_{}, *frontLeg1_{}, *frontLeg2_{}, *tail_{}, *body_{};
    Sprite *face_{}, *mouth_{}, *roarMouth_{};
};

} // namespace pellowen
