// The state that the screens and the animals share. None of it is stored: each launch starts afresh.
#pragma once

#include "Prelude.h"

#include <array>
#include <atomic>

namespace pellowen {

class ParticleSetup;
class SettingPanel;

/// The design space; (0, 0) until start-up.
extern Vec2 My_ScreenSize;
/// Wide-screen corrections, which nothing sets.
extern int I5_Width;
extern int I5_Height;
extern bool isIphone;
extern bool isIphone5;

/// The active play mode: 1 `Phase1`, 2 `Phase2`, 3 `Phase3`, 0 on the other screens.
extern int Which_Level;
/// The level of `Phase1`, 1 to 76.
extern int P1Which_Level;
/// The random modes' next taps over the whole run.
extern int cntTapNext;
/// How many groups `Phase3` has shown, and which.
extern int CheckAllOne;
extern std::array<int, 30> rndmObj_check_tag;
/// The same for `Phase2`.
extern int CheckAllOneP2;
extern std::array<int, 30> rndmObj_check_tagP2;
/// `Phase1` greets while this is 1.
extern int isFirstTime;
/// `Phase3` greets while this is false.
extern bool isFirstTimeZoo;
extern bool P2_First_Time_Sound;

/// Each play mode's panel and overlay, valid only while that mode's layer lives.
extern SettingPanel* P1_setting;
extern SettingPanel* P2_Setting;
extern SettingPanel* P3_Setting;
extern ParticleSetup* prtcl_P1;
extern ParticleSetup* P2_Particle;
extern ParticleSetup* P3_Prtcl;

/// 1 is on.
extern int isBackground_SoundOn;
extern int isEffect_SoundOn;

/// A position in `LanguageCodeTable`.
extern int LanguageID;
extern bool isMultiLanguagePopupOpen;

/// The percentage of the height that the ad banner leaves; negative when the banner is at the top.
/// Any thread may write the amount and then the flag, so read the flag first.
extern std::atomic<float> ScalePixels;
extern std::atomic<bool> IsScaleWithAnimation;

extern bool isMainScreen;
extern bool isLevelScreen;

} // namespace pellowen
