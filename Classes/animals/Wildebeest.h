// The wildebeest: it breathes and blinks, and a tap makes it toss its head and grin.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Wildebeest : public Layer {
public:
    static Ref<Wildebeest> create() { return make<Wildebeest>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void AnimalProperty();

    Voice voice_{52, 2};
    Sprite *body_{}, *tail_{}, *farForeleg_{}, *nearForeleg_{}, *farHindLeg_{}, *nearHindLeg_{}, *mane_{},
        *beard_{};
    Sprite *face_{}, *backEar_{}, *frontEar_{}, *backHorn_{}, *frontHorn_{}, *grin_{};
};

} // namespace pellowen
