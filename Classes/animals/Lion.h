// The lion: it nods and now and then blinks, and a tap makes it rear up and roar.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Lion : public Layer {
public:
    static Ref<Lion> create() { return make<Lion>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void blink();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty();

    Voice voice_{1, 3};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *backLeg1_{}, *leg2_{}, *body_{}, *tail_{}, *tailFur_{};
    Sprite *eyeWhites_{}, *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{}, *eyebrows_{};
    Sprite *mouth_{}, *muzzle_{}, *nose_{}, *leftEar_{}, *rightEar_{};
};

} // namespace pellowen
