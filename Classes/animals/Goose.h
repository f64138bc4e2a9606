// The goose: it bobs and now and then shuts its beak, and a tap makes it flap and jump twice.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Goose : public Layer {
public:
    static Ref<Goose> create() { return make<Goose>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB() { blink_->run(flash(0.2f)); }
    void Call_Idel();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{80, 2};
    RestPositions restPositions_;
    Layer *whole_{}, *trunk_{}, *head_{};
    Sprite *wing_{}, *beak_{}, *blink_{}, *rightLeg_{}, *leftLeg_{};
};

} // namespace pellowen
