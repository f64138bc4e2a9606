// The peacock: it shows off its fan, and a tap makes it hop twice and shake every feather.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Peacock : public Layer {
public:
    static Ref<Peacock> create() { return make<Peacock>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{56, 3};
    Layer* whole_{};
    Sprite *outerFan_{}, *innerFan_{}, *skirt_{}, *body_{}, *leftWing_{}, *rightWing_{};
    Sprite *face_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
