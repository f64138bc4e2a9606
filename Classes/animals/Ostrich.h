// The ostrich: it sways its head and plumes, and a tap makes it flap off the ground and drop back.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Ostrich : public Layer {
public:
    static Ref<Ostrich> create() { return make<Ostrich>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{15, 1};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *leftWing_{}, *rightWing_{}, *tail_{}, *skirt_{}, *hindThigh_{}, *frontThigh_{};
    Sprite *leftEye_{}, *rightEye_{}, *leftBlink_{}, *rightBlink_{}, *beak_{};
};

} // namespace pellowen
