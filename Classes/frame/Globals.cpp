#include "Globals.h"

#include "LanguageCodeTable.h"

namespace pellowen {

Vec2 My_ScreenSize{0, 0};
int I5_Width = 0;
int I5_Height = 0;
bool isIphone = false;
bool isIphone5 = false;

int Which_Level = 0;
int P1Which_Level = 14;
int cntTapNext = 0;
int CheckAllOne = 0;
std::array<int, 30> rndmObj_check_tag{};
int CheckAllOneP2 = 0;
std::array<int, 30> rndmObj_check_tagP2{};
int isFirstTime = 1;
bool isFirstTimeZoo = false;
bool P2_First_Time_Sound = true;

SettingPanel* P1_setting = nullptr;
SettingPanel* P2_Setting = nullptr;
SettingPanel* P3_Setting = nullptr;
ParticleSetup* prtcl_P1 = nullptr;
ParticleSetup* P2_Particle = nullptr;
ParticleSetup* P3_Prtcl = nullptr;

int isBackground_SoundOn = 1;
int isEffect_SoundOn = 1;

int LanguageID = englishLanguageID;
bool isMultiLanguagePopupOpen = false;

std::atomic<float> ScalePixels = 100.0f;
std::atomic<bool> IsScaleWithAnimation = false;

bool isMainScreen = true;
bool isLevelScreen = false;

} // namespace pellowen
