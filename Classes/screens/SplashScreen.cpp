/*
 * Shows the launch picture and, 0.2 seconds later, replaces its own scene with the title screen.
 * The back key is enabled only at that moment, while touch is on from the start.
 */
#include "SplashScreen.h"

#include "FirstScene.h"
#include "SceneSwitch.h"
#include "Scenery.h"
#include "Start_Screen.h"
#include "demoClass.h"

namespace pellowen {

Ref<Scene> firstScene()
{
    return SplashScreen::scene();
}

void SplashScreen::init()
{
    logDebug("in splashscreen");
    demoClass::QUIBPromotion_HideMoreButton();
    demoClass::QUIBPromotion_ShowHomeScreenPopup(false);
    setTouchEnabled(true);
    addBackdrop(*this, "Default.png");
    scheduleOnce(&SplashScreen::RunMyScene, 0.2f);
}

void SplashScreen::RunMyScene()
{
    setBackKeyEnabled(true);
    SceneSwitch::replace(Start_Screen::scene());
}

} // namespace pellowen
