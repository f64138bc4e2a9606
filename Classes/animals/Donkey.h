// The donkey: it swings its ears and tail, and a tap makes it bray and hop twice, kicking.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Donkey : public Layer {
public:
    static Ref<Donkey> create() { return make<Donkey>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{2, 2};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *leftEar_{}, *rightEar_{}, *mouth_{}, *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{};
    Sprite *farForeleg_{}, *farForeShin_{}, *farForeHoof_{}, *farHindLeg_{}, *farHindHoof_{};
    Sprite *nearForeleg_{}, *nearForeShin_{}, *nearForeHoof_{};
    Sprite *nearHindLeg_{}, *nearHindShin_{}, *nearHindHoof_{}, *tail_{};
};

} // namespace pellowen
