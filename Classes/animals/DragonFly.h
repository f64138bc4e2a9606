// The dragonfly, which is silent: its wings quiver, and a tap makes it leap with a whirr of them.
#pragma once

#include "kit/Puppet.h"

#include <array>

namespace pellowen {

class DragonFly : public Layer {
public:
    static Ref<DragonFly> create() { return make<DragonFly>(); }

private:
    void init() override;
    void touchBegan(Vec2 touch) override;
    void Set_touch() { setTouchEnabled(true); }
    void Idle();
    void Idle_EB();
    void Tap();

    Track breath_;
    Layer* whole_{};
    Sprite *body_{}, *tail_{}, *face_{}, *leftHorn_{}, *rightHorn_{}, *leftBlink_{}, *rightBlink_{};
    std::array<Sprite*, 4> wings_{};
    std::array<Sprite*, 3> nearShins_{}, farShins_{};
};

} // namespace pellowen
