// The leopard: it sits and sways, and a tap makes it bob its head, lash its tail and snarl.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Leopard : public Layer {
public:
    static Ref<Leopard> create() { return make<Leopard>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void setTOUCHON() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{7, 2};
    Layer *whole_{}, *head_{};
    Sprite *tail_{}, *ears_{}, *hair_{}, *leftBlink_{}, *rightBlink_{}, *openMouth_{};
};

} // namespace pellowen
