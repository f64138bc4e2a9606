// The chameleon: it breathes and sways its tail, and a tap makes it flick out its tongue.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Chameleon : public Layer {
public:
    static Ref<Chameleon> create() { return make<Chameleon>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Tap();
    void Close_Mouth();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{19, 3};
    Sprite *body_{}, *tail_{}, *tongue_{};
};

} // namespace pellowen
