// Ways to the screens that the random mode would only reach by chance.
#pragma once

#include "FarmRoster.h"
#include "Globals.h"
#include "Phase2.h"
#include "Phase3.h"
#include "SceneSwitch.h"
#include "ZooRoster.h"

#include <algorithm>

/// Each marks every other group as shown, and switches at the next frame.
inline void showZooGroup(int group)
{
    std::ranges::fill(pellowen::rndmObj_check_tag, 1);
    pellowen::rndmObj_check_tag[group] = 0;
    pellowen::CheckAllOne = pellowen::zooRoster.size() - 1;
    pellowen::SceneSwitch::replace(pellowen::Phase3::scene());
}

inline void showFarmGroup(int group)
{
    std::ranges::fill(pellowen::rndmObj_check_tagP2, 1);
    pellowen::rndmObj_check_tagP2[group] = 0;
    pellowen::CheckAllOneP2 = pellowen::farmRoster.size() - 1;
    pellowen::SceneSwitch::replace(pellowen::Phase2::scene());
}
