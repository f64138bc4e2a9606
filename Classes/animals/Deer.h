// The deer: it stands with one leg lifted, and a tap makes it trot on the spot.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Deer : public Layer {
public:
    static Ref<Deer> create() { return make<Deer>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB() { eyelid_->run(flash(0.2f)); }
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    struct Leg {
        Sprite *upper{}, *lower{};
    };

    Voice voice_{24, 3};
    Track tailSway_;
    Layer *whole_{}, *trunk_{}, *head_{};
    Sprite *body_{}, *tail_{}, *face_{}, *eyelid_{};
    Sprite *leftEar_{}, *rightEar_{}, *leftHorn_{}, *rightHorn_{};
    Leg frontLegA_, frontLegB_, backLegA_, backLegB_;
};

} // namespace pellowen
