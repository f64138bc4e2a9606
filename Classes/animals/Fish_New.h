// The fish: a tap sends it rippling off to the left and back in from the right.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Fish_New : public Layer {
public:
    static Ref<Fish_New> create() { return make<Fish_New>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void change_lips();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{14, 2};
    MouthState mouthState_;
    bool arrived_ = false;
    Track waves_;
    Layer *trunk_{}, *head_{};
    Sprite *bellyFin_{}, *openMouth_{}, *closedMouth_{}, *leftBlink_{}, *rightBlink_{}, *reference_{};
};

} // namespace pellowen
