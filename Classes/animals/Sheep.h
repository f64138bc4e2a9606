// The sheep: it breathes and twitches its ears, and a tap makes it hop with wagging ears and legs.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Sheep : public Layer {
public:
    static Ref<Sheep> create() { return make<Sheep>(); }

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

    Voice voice_{26, 3};
    Track breathing_;
    Layer* whole_{};
    Sprite *body_{}, *nearForeleg_{}, *farForeleg_{}, *farHindLeg_{}, *nearHindLeg_{};
    Sprite *face_{}, *leftEar_{}, *rightEar_{}, *closedLips_{}, *openLips_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
