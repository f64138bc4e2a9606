// The jay: it sways its tail and wing, and a tap makes it jump and flap with its beak open.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Jay : public Layer {
public:
    static Ref<Jay> create() { return make<Jay>(); }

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

    Voice voice_{76, 2};
    Track tailSway_, breath_, wingSway_;
    Layer* whole_{};
    Sprite *body_{}, *tail_{}, *wing_{}, *leg1_{}, *leg2_{}, *openBeak_{}, *closedBeak_{}, *blink_{};
};

} // namespace pellowen
