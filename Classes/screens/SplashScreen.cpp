#include "SplashScreen.h"

namespace pellowen {

Ref<Scene> firstScene()
{
    return SplashScreen::scene();
}

void SplashScreen::init()
{
    logDebug("in splashscreen");
    add(make<Sprite>("Default.png"))->setPosition(size() / 2.0f);
}

} // namespace pellowen
