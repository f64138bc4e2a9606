// The giraffe: it nods and sways its tail, and a tap makes it walk four steps on the spot.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Giraffe : public Layer {
public:
    static Ref<Giraffe> create() { return make<Giraffe>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void setTouchON() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void restartSway();
    void Tap();
    void legAnim2();
    void step(Sprite* frontShin, Sprite* backShin);
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{11, 3};
    bool secondStepPending_ = false;
    Layer* whole_{};
    Sprite *body_{}, *face_{}, *lash_{}, *blink_{}, *leftEar_{}, *rightEar_{}, *tail_{}, *tailTuft_{};
    Sprite *backThigh1_{}, *backShin1_{}, *backThigh2_{}, *backShin2_{};
    Sprite *frontThigh1_{}, *frontShin1_{}, *frontThigh2_{}, *frontShin2_{};
};

} // namespace pellowen
