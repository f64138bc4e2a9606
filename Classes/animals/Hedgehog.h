// The hedgehog: it bobs and twitches its nose, and a tap makes it hop with its legs tucked in.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Hedgehog : public Layer {
public:
    static Ref<Hedgehog> create() { return make<Hedgehog>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Call_Idel();
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{78, 2};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{};
    Sprite *rightBackLeg_{}, *leftBackLeg_{}, *rightFrontLeg_{}, *leftFrontLeg_{};
    Sprite *wing_{}, *face_{}, *ear_{}, *blink_{}, *nose_{};
};

} // namespace pellowen
