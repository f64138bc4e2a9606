// The green woodpecker: it tilts its head and now and then calls, and a tap makes it hop twice.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Yaffle : public Layer {
public:
    static Ref<Yaffle> create() { return make<Yaffle>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void method_call();
    void Idle();
    void Idle_EB();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{55, 2};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *tail_{}, *leg1_{}, *leg2_{}, *wing_{}, *upperBeak_{}, *lowerBeak_{}, *eye_{}, *blink_{};
};

} // namespace pellowen
