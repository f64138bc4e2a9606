// The crocodile: it breathes and wags its tail, and a tap makes it hop and snap its jaws.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class crocodile : public Layer {
public:
    static Ref<crocodile> create() { return make<crocodile>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void change_mouth();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty() { voice_.sayFact(); }

    Voice voice_{8, 3};
    MouthState mouthState_;
    Layer *trunk_{}, *head_{};
    Sprite *body_{}, *tail_{}, *frontLeg_{}, *backLeg_{}, *face_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
