// Every scene change of the game. The entering scene gets the stored vertical scale.
#pragma once

#include "Prelude.h"

namespace pellowen {

class SceneSwitch {
public:
    /// Also stops the leaving scene's own actions and resets its vertical scale.
    static void replace(const Ref<Scene>& scene);
    static void push(const Ref<Scene>& scene);
};

} // namespace pellowen
