// The caterpillar: it bobs its head and paddles, and a tap sends a wave along its body.
#pragma once

#include "kit/Puppet.h"

#include <array>

namespace pellowen {

class Caterpillar : public Layer {
public:
    static Ref<Caterpillar> create() { return make<Caterpillar>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_Touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Call_Idel();
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{54, 3};
    RestPositions restPositions_;
    Layer *trunk_{}, *head_{};
    Sprite *lips_{}, *leftEar_{}, *rightEar_{}, *leftBlink_{}, *rightBlink_{};
    /// From the head to the tail end.
    std::array<Sprite*, 4> segments_{}, frontLegs_{}, backLegs_{};
};

} // namespace pellowen
