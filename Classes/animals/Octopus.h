// The octopus: it breathes and blinks, and a tap makes its legs wobble and its eyebrows waggle.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Octopus : public Layer {
public:
    static Ref<Octopus> create() { return make<Octopus>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idel();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{50, 3};
    Layer *whole_{}, *legs_{};
    Sprite *face_{}, *leftEyebrow_{}, *rightEyebrow_{};
};

} // namespace pellowen
