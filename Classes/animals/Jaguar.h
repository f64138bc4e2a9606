// The jaguar: it sways and now and then opens its mouth, and a tap makes it hop, shake and roar.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Jaguar : public Layer {
public:
    static Ref<Jaguar> create() { return make<Jaguar>(); }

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

    Voice voice_{44, 2};
    Layer *whole_{}, *trunk_{};
    Sprite *body_{}, *tail_{}, *face_{}, *ears_{}, *nose_{}, *openMouth_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
