// The tarantula, which is silent: it works its fangs, and a touch anywhere makes it hop three times.
#pragma once

#include "kit/Puppet.h"

#include <array>

namespace pellowen {

class tarantula : public Layer {
public:
    static Ref<tarantula> create() { return make<tarantula>(); }

private:
    void init() override;
    void touchBegan(Vec2 touch) override;
    void set_touch() { setTouchEnabled(true); }
    void Idel();
    void Idel_EB();
    void Tap();

    Track breath_;
    Layer* trunk_{};
    /// From front to back.
    std::array<Sprite*, 4> leftLegs_{}, rightLegs_{};
    Sprite *leftFang_{}, *rightFang_{}, *leftBlink_{}, *rightBlink_{};
};

} // namespace pellowen
