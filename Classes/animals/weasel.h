// The weasel: it breathes and swings its tail, and a tap makes it hop twice.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class weasel : public Layer {
public:
    static Ref<weasel> create() { return make<weasel>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{22, 2};
    Track trunkBreath_, headBreath_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *frontLeg1_{}, *frontLeg2_{}, *backLeg1_{}, *backLeg2_{}, *leftBlink_{}, *rightBlink_{},
        *eyebrows_{};
};

} // namespace pellowen
