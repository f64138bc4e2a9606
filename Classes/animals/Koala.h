// The koala: it opens and closes its mouth, and a tap makes it hop four times with flapping ears.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Koala : public Layer {
public:
    static Ref<Koala> create() { return make<Koala>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void change_mouth();
    void showMouth(bool open);
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{59, 3};
    MouthState mouthState_;
    Layer *trunk_{}, *head_{};
    Sprite *leftLeg_{}, *rightLeg_{}, *leftEar_{}, *rightEar_{};
    Sprite *openMouth_{}, *closedMouth_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
