// The seal: it breathes and wags its tail, and a tap makes it hop twice, flapping its flippers.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Seal : public Layer {
public:
    static Ref<Seal> create() { return make<Seal>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{72, 2};
    Layer *trunk_{}, *head_{};
    Sprite *body_{}, *tail_{}, *nearFlipper_{}, *farFlipper_{};
    Sprite *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{}, *leftBrow_{}, *rightBrow_{}, *muzzle_{};
};

} // namespace pellowen
