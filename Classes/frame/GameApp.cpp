#include "GameApp.h"

#include "FirstScene.h"
#include "Globals.h"
#include "LanguageCodeTable.h"
#include "SceneSwitch.h"
#include "SkeletonDataCache.h"
#include "demoClass.h"
#include "platform/Java.h"
#include "platform/Settings.h"
#include "scene/SceneManager.h"

#include <algorithm>

namespace pellowen {

bool GameApp::startUp()
{
    My_ScreenSize = {1024, 768};
    sceneManager().setScreenSize(My_ScreenSize);
    sceneManager().setHandOver(SceneSwitch::replace);

    audio().loopMusic("MAIN SCREEN111.mp3");

    settleLanguage();
    // The game's texts are English whatever the language, and the Java layer's are to match.
    demoClass::My_LanguageCodeIs(englishLanguageID);

    settings().storeFloat("AdScaleRatio", 1);
    settings().storeFloat("Scale_Ratio", 1);
    settings().storeBool("Ad_Gravity_Bottom", true);
    SkeletonDataCache::forgetPreviousRun();

    SceneSwitch::push(firstScene());
    return true;
}

void GameApp::enterBackground()
{
    sceneManager().pause();
    audio().pauseMusic();
    audio().pauseEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApp::enterForeground()
{
    sceneManager().resume();
    audio().resumeEffects();
    audio().resumeMusic();
    if (isEffect_SoundOn == 1)
        audio().setEffectsVolume(1);
    if (isBackground_SoundOn == 1)
        audio().setMusicVolume(1);
}

int GameApp::getCurrentLanguageID()
{
    const std::string code =
        callJavaForString({"org/kestrox/lib/KestroxHelper", "getCurrentLanguage", "()Ljava/lang/String;"});
    const auto found = std::ranges::find(LanguageCodeTable, code);
    return found == LanguageCodeTable.end() ? englishLanguageID
                                            : static_cast<int>(found - LanguageCodeTable.begin());
}

void GameApp::settleLanguage()
{
    LanguageID = settings().getBool("IsLocalAppLanguage") ? settings().getInt("MyMultiLanguageID")
                                                          : getCurrentLanguageID();
}

void GameApp::ShowFullScreenAd()
{
    callJava({"org/kestrox/lib/KestroxActivity", "showInterstitialAd", "()V"});
}

} // namespace pellowen
