// The pelican: it bobs its head and works its beak, and a tap makes it leap with its pouch puffed out.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Pelican : public Layer {
public:
    static Ref<Pelican> create() { return make<Pelican>(); }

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

    Voice voice_{74, 3};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *beak_{}, *leftBlink_{}, *rightBlink_{};
    Sprite *body_{}, *leftLeg_{}, *rightLeg_{}, *backWing_{}, *wing_{};
};

} // namespace pellowen
