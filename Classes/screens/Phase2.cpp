/*
 * Shows one group of four farm animals, chosen through shownGroups, among props that answer taps.
 * The next button marks the group as shown, counts the tap and, after a short wait, replaces the
 * scene with another farm or with the zoo. selectedGroup_ ties these steps together: init sets it
 * before the animals are added, and pressNext marks it on the way out.
 */
#include "Phase2.h"

#include "AnimalEntrance.h"
#include "FarmRoster.h"
#include "Globals.h"
#include "Layout.h"
#include "ParticleSetup.h"
#include "Phase3.h"
#include "SceneSwitch.h"
#include "Screen.h"
#include "ScreenShape.h"
#include "Second_Screen.h"
#include "SettingPanel.h"
#include "ShownGroups.h"
#include "SoundAction.h"
#include "demoClass.h"
#include "render/TextureCache.h"
#include "scene/Transition.h"

namespace pellowen {

namespace {

// Lives at file scope, so it outlasts the single screens: each new Phase2 chooses through it and
// the old one has marked its group before.
const ShownGroups shownGroups{farmRoster.size(), rndmObj_check_tagP2, CheckAllOneP2};
constexpr PerchedBirds::Perches perches{{162, 502}, {196, 485}, {229, 502}};
constexpr Vec2 carrotBed{725, 25};

} // namespace

void Phase2::init()
{
    Which_Level = 2;
    isLevelScreen = false;
    audio().loopMusic("LEVEL SCREEN.mp3");
    P2_Setting = SettingPanel::addTo(*this, 50);
    P2_Particle = add(ParticleSetup::create(), 50);
    reportScreen(*this, "VOKRA_Phase2");
    demoClass::QUIBPromotion_ShowHomeScreenPopup(false);

    addProps();
    backdrop_->run(entrySound(0.5f));
    // Has to precede Random_Animal_Selected: selectedGroup_ starts at 0, which would index before
    // the first group.
    selectedGroup_ = shownGroups.choose();
    Random_Animal_Selected();
    logDebug("Uniq_Number_Generated => %d", selectedGroup_);
    btnNext_ = addPart(this, "view_Prev.png", {1069.2f, 400}, {.z = 10});
    ScaleMyView_Init();
    squeeze(*this, {backdrop_, sky_});

    scheduleEveryFrame(&Phase2::ScaleMyView);
    scheduleOnce(&Phase2::Set_touch, 0.3f);
    scheduleOnce(&Phase2::keyPadTouch, 3);
}

void Phase2::addProps()
{
    sky_ = addBackdrop(*this, "Common_sky_ipad.png", 1);
    backdrop_ = addBackdrop(*this, "Common_bg_ipad.png", 3);
    addSkyParticles(*this, 2);
    addCloud(*this, "claud-1.png", {-94, 499},
             {.pause = 0.6f, .toX = 1400, .seconds = 10, .againFromX = -150}, 2);
    addCloud(*this, "claud-2.png", {-94, 585},
             {.pause = 0.5f, .toX = 1400, .seconds = 15, .againFromX = -150}, 2);
    addCloud(*this, "claud-3.png", {1400, 751},
             {.pause = 0.7f, .toX = -100, .seconds = 11, .againFromX = 1400}, 2);
    rainbow_ = {*this, {69, 626}, 2};
    addSkeleton(*this, "sun", "Idle", {300, 550}, {.z = 2, .scale = 0.3f});
    addPart(this, "set_bg_cloud_4-hd copy.png", {493, 729}, {.z = 2});
    addPart(this, "p2_carrot_back.png", {782, 160}, {.z = 4});
    // Sits at depth 5 between the back picture at 4 and the front one at 6, so the front covers
    // its foot. The anchor near the lower right corner is the pivot for the tilts in pullCarrot.
    carrot_ = addPart(this, "p2_carrot.png", carrotBed, {.z = 5, .anchor = {0.8f, 0}});
    addPart(this, "p2_carrot_up.png", {754, 0}, {.z = 6});
    birds_ = {*this, perches, 3};
    addFlyingBird(*this, {.from = {900, 502}, .to = {-100, 650}, .seconds = 16, .againFrom = {1100, 600}}, 2);
    addFlyingBird(*this, {.from = {162, 502}, .to = {1100, 700}, .seconds = 22, .againFrom = {-100, 560}}, 2);
    trees_[0] = {*this, "tree1.png", {54, 340}, {.z = 4, .sway = sway(-2, 2)}};
    trees_[1] = {*this, "tree2.png", {195, 423}, {.z = 3}};
    trees_[2] = {*this, "tree3.png", {954, 380}, {.z = 4}};
    addPart(this, "farmer house.png", {84, 425}, {.z = 3});
}

void Phase2::Random_Animal_Selected()
{
    // Group numbers start at 1 and the array at 0, so group 20 reads farmRoster[19].
    for (const FarmRow& row : farmRoster[selectedGroup_ - 1])
        bringInAnimal(*this, row.animal,
                      {.scale = Vec2(row.scale),
                       .position = row.position,
                       .z = row.z,
                       .effect = row.entry,
                       .seconds = 0.8f});
}

void Phase2::Set_touch()
{
    setTouchEnabled(true);
    P2_Setting->panelMenu->setEnabled(true);
}

void Phase2::ScaleMyView_Init()
{
    fitBanner(*this);
}

void Phase2::ScaleMyView()
{
    followBanner(*this);
}

void Phase2::BirdRun()
{
    birds_.startle(perches);
}

void Phase2::Next_Previous_Click()
{
    textureCache().clear();
    // pressNext has already counted the tap when this asks which half comes next.
    SceneSwitch::replace(timeToSwitchHalves() ? Phase3::scene() : scene());
}

void Phase2::touchBegan(Vec2 touch)
{
    const Vec2 point = toLocal(touch);
    // A rainbow that takes the tap shields the button and the carrot, but the trees below are
    // still asked. While it is glowing it declines, and the tap goes through to them.
    if (!rainbow_.answer(point)) {
        if (hits(point, {btnNext_}))
            return pressNext();
        if (hits(point, {carrot_}) && !carrot_->busy())
            pullCarrot();
    }
    trees_[0].answer(point);
    if (!birds_.flying() && trees_[1].answer(point, "BIRD TAP.mp3"))
        scheduleOnce(&Phase2::BirdRun, 0);
    trees_[2].answer(point);
}

void Phase2::backKeyPressed()
{
    // Ends the banner polling and any timer still waiting, so that none of them acts on this
    // screen during the fade.
    unscheduleAll();
    setBackKeyEnabled(false);
    audio().stopAllEffects();
    SceneSwitch::replace(make<FadeTransition>(1.0f, Second_Screen::scene()));
}

void Phase2::pressNext()
{
    leavePlayMode(*this, *P2_Setting);
    btnNext_->run(backOut(pulse(1.15f, 0.3f)));
    // Only the next button marks the group; leaving by the back key does not.
    shownGroups.mark(selectedGroup_);
    ++cntTapNext;
    scheduleOnce(&Phase2::Next_Previous_Click, 0.6f);
}

// Lifts the carrot, tilts it both ways, squashes it and lets it spring back; at 0.73 s it starts
// to return to carrotBed, the same constant that addProps placed it with. The last delay keeps it
// busy a little longer, so a quick tap cannot restart the pull.
void Phase2::pullCarrot()
{
    playAlone("CARROT TAP.mp3");
    carrot_->run(sequence(
        moveTo({710, 85}, 0.1f), delay(0.1f), rotateTo(-10, 0.08f), delay(0.05f), rotateTo(5, 0.08f),
        delay(0.08f), scaleTo({1, 0.4f}, 0.08f), backOut(scaleTo(1, 0.08f)), delay(0.08f),
        together(moveTo(carrotBed, 0.1f), SoundAction::create("CARROT GO IN.mp3", 0.45f)), delay(0.3f)));
}

} // namespace pellowen
