// The eagle: it breathes and swings its tail, and a tap makes it hop, flap and snap its beak.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Eagel : public Layer {
public:
    static Ref<Eagel> create() { return make<Eagel>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();
    void change_break();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{66, 3};
    MouthState mouthState_;
    Layer* whole_{};
    Sprite *tail_{}, *leftLeg_{}, *rightLeg_{}, *wings_{}, *blink_{}, *beak_{};
};

} // namespace pellowen
