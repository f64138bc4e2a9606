// A layer with a pointing hand and a ring, both transparent until a hint fades them in.
#pragma once

#include "Prelude.h"

namespace pellowen {

class HintAnimation : public Layer {
public:
    static Ref<HintAnimation> create() { return make<HintAnimation>(); }
    void init() override;
};

} // namespace pellowen
