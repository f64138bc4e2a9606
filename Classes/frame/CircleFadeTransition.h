// The screens' transition: a round opening closes over the old scene and opens on the new one.
#pragma once

#include "Prelude.h"
#include "scene/Transition.h"

namespace pellowen {

class CircleFadeTransition : public Transition {
public:
    using Transition::Transition;

    static Ref<CircleFadeTransition> create(float duration, Ref<Scene> incoming)
    {
        return make<CircleFadeTransition>(duration, std::move(incoming));
    }

private:
    void enter() override;
};

} // namespace pellowen
