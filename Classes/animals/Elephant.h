// The elephant: it sways its trunk, and a tap makes it lift its head and shake its ears.
#pragma once

#include "kit/Puppet.h"

namespace pellowen {

class Elephant : public Layer {
public:
    static Ref<Elephant> create() { return make<Elephant>(); }

private:
    friend Voice;

    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Tap();
    void Sound_Call() { voice_.speakNext(*this); }
    void AnimalSoundSFX() { voice_.cry(); }
    void AnimalNameVocal() { voice_.sayName(); }
    void AnimalProperty();

    Voice voice_{3, 3};
    Layer *torso_{}, *head_{};
    Sprite *body_{}, *tail_{}, *face_{}, *leftEar_{}, *rightEar_{}, *trunk_{};
};

} // namespace pellowen
