/*
 * Starts the app over settings left by an earlier run and sends it to the background and back.
 * What startUp does is read from the globals, the settings and the scene, and the volumes come
 * from the stage's speaker. Settings have to be stored before startUp, because that is when they
 * are read or overwritten.
 */
#include "GameApp.h"

#include "FrameStage.h"
#include "scene/SceneManager.h"

using namespace pellowen;

namespace {

using StartUp = FrameStage;

TEST_F(StartUp, OverwritesWhatThePreviousRunLeftAndRunsTheSplash)
{
    // Wipes the size that the stage has set, so the size checked below can come from startUp
    // alone.
    My_ScreenSize = {0, 0};
    settings().storeFloat("AdScaleRatio", 0.5f);
    settings().storeFloat("Scale_Ratio", 0.5f);
    settings().storeInt("SpineIndex", 3);
    // The next free record number: records 1000 and 1001 are in use, and each holds the name that
    // completes a flag's key.
    settings().storeInt("SpineResetData", 1002);
    settings().storeBool("IsAppOpenFirsTime_Spine", true);
    settings().storeString("1000", "a.atlas");
    settings().storeString("1001", "b.atlas");
    for (const char* flag : {"SpineDataFlag_a.atlas", "SpineDataFlag_b.atlas"})
        settings().storeBool(flag, true);

    EXPECT_TRUE(GameApp().startUp());
    frame();

    EXPECT_THAT(My_ScreenSize, IsAt(1024, 768));
    EXPECT_EQ(scene().children().at(0)->className(), "SplashScreen");
    EXPECT_EQ(scene().scale().y, 1);
    EXPECT_EQ(settings().getFloat("AdScaleRatio"), 1);
    EXPECT_TRUE(settings().getBool("Ad_Gravity_Bottom"));
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1000);
    for (const char* flag : {"IsAppOpenFirsTime_Spine", "SpineDataFlag_a.atlas", "SpineDataFlag_b.atlas"})
        EXPECT_FALSE(settings().getBool(flag)) << flag;
}

TEST_F(StartUp, ClearsAFullCacheButNoMoreWhenTheRecordCountIsDamaged)
{
    // Following this number would mean about two billion records. Clearing still has to reach 1198
    // and stop before 1200.
    settings().storeInt("SpineResetData", std::numeric_limits<int>::max());
    for (const std::string key : {"1198", "1200"}) {
        settings().storeString(key, key);
        settings().storeBool("SpineDataFlag_" + key, true);
    }
    GameApp().startUp();
    EXPECT_FALSE(settings().getBool("SpineDataFlag_1198"));
    EXPECT_TRUE(settings().getBool("SpineDataFlag_1200"));
}

TEST_F(StartUp, TakesTheStoredLanguageOnlyWhileThatChoiceIsInForce)
{
    settings().storeInt("MyMultiLanguageID", 5);
    // The second round leaves 5 in the settings and expects 13, so an old choice is ignored once
    // its switch is off.
    for (const bool chosen : {true, false}) {
        settings().storeBool("IsLocalAppLanguage", chosen);
        GameApp().startUp();
        EXPECT_EQ(LanguageID, chosen ? 5 : 13);
    }
}

using Background = FrameStage;

TEST_F(Background, HoldsTheSceneAndGivesBackOnlyTheSoundThatIsSwitchedOn)
{
    Node* node = scene().add(make<Node>());
    GameApp app;
    for (const auto& [music, effects] : {std::pair{0, 1}, {1, 0}, {1, 1}}) {
        isBackground_SoundOn = music;
        isEffect_SoundOn = effects;
        node->run(delay(0.5f));

        app.enterBackground();
        // Twice as long as the delay, so the node can still be busy only if the scene stands
        // still.
        wait(1);
        EXPECT_TRUE(node->busy());
        EXPECT_EQ(musicVolume + effectsVolume, 0);

        app.enterForeground();
        // With the scene running again the delay finishes, and each volume returns to 1 only where
        // its switch is on.
        wait(1);
        EXPECT_FALSE(node->busy());
        EXPECT_EQ(musicVolume, music);
        EXPECT_EQ(effectsVolume, effects);
    }
}

} // namespace
