// The rhino: it breathes and swings its tail, and a tap makes it toss its horn.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Rhino : public Layer {
public:
    static Ref<Rhino> create() { return make<Rhino>(); }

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

    Voice voice_{51, 2};
    Layer* trunk_{};
    Sprite *face_{}, *leftEar_{}, *rightEar_{}, *mouth_{}, *tail_{}, *body_{};
    Sprite *farFrontLeg_{}, *farBackLeg_{}, *nearFrontLeg_{}, *nearBackLeg_{};
};

} // namespace pellowen
