// The fox: it nods and swings its tail, and a tap makes it hop and waggle its ears.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Fox_Expression : public Layer {
public:
    static Ref<Fox_Expression> create() { return make<Fox_Expression>(); }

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

    Voice voice_{48, 2};
    Track breathLoop_, headLoop_, tailLoop_, leftEarLoop_, rightEarLoop_;
    Layer *whole_{}, *head_{}, *trunk_{};
    Sprite *backLeg_{}, *frontLeg_{}, *leftPaw_{}, *rightPaw_{}, *tail_{}, *body_{};
    Sprite *face_{}, *leftBlink_{}, *rightBlink_{}, *leftEar_{}, *rightEar_{};
};

} // namespace pellowen
