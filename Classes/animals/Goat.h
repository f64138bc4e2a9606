// The goat: its forelock, ear, beard and tail sway, and a tap makes it hop and bleat.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Goat : public Layer {
public:
    static Ref<Goat> create() { return make<Goat>(); }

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

    Voice voice_{32, 2};
    Track breath_, tailSway_;
    Layer* whole_{};
    Sprite *body_{}, *tail_{}, *face_{}, *mouth_{}, *blink_{}, *beard_{}, *hair_{}, *ear_{};
    Sprite *nearHorn_{}, *farHorn_{};
    Sprite *farFrontLeg_{}, *farFrontFoot_{}, *farBackShin_{}, *farBackFoot_{};
    Sprite *nearFrontLeg_{}, *nearFrontFoot_{}, *nearThigh_{}, *nearBackShin_{}, *nearBackFoot_{};
};

} // namespace pellowen
