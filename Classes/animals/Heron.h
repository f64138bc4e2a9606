// The heron: it opens and closes its beak, and a tap makes it hop and flap its wing.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Heron : public Layer {
public:
    static Ref<Heron> create() { return make<Heron>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{61, 3};
    Layer* whole_{};
    Sprite *leg1_{}, *leg2_{}, *body_{}, *wing_{}, *tail_{};
};

} // namespace pellowen
