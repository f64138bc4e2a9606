// The bison: it breathes and nods, and a tap makes it paw the ground and snort steam.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Bison : public Layer {
public:
    static Ref<Bison> create() { return make<Bison>(); }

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

    Voice voice_{27, 2};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *pawingLeg_{}, *tail_{}, *body_{}, *nose_{}, *ear_{}, *eye_{}, *blink_{};
    Sprite *frontPuff_{}, *lowerPuff_{};
};

} // namespace pellowen
