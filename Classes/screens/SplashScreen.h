// The launch picture, shown for a moment before the title screen.
#pragma once

#include "Prelude.h"

namespace pellowen {

class SplashScreen : public Layer {
public:
    static Ref<SplashScreen> create() { return make<SplashScreen>(); }
    static Ref<Scene> scene() { return Scene::of(create()); }

    void init() override;

private:
    void RunMyScene();
};

} // namespace pellowen
