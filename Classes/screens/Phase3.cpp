/*
 * Shows one group of three zoo animals, chosen through shownGroups, and moves on like the farm
 * screen: mark the group, count the tap, wait, then replace the scene with a new zoo or a farm. A
 * tap has a single taker here, tried in the order next button, trees, rainbow. addProps must run
 * before generatePattern, which plays its sounds through sky_.
 */
#include "Phase3.h"

#include "AnimalEntrance.h"
#include "Globals.h"
#include "Layout.h"
#include "ParticleSetup.h"
#include "Phase2.h"
#include "SceneSwitch.h"
#include "Screen.h"
#include "ScreenShape.h"
#include "Second_Screen.h"
#include "SettingPanel.h"
#include "ShownGroups.h"
#include "ZooRoster.h"
#include "demoClass.h"

namespace pellowen {

namespace {

// Keeps its record in other variables than the farm's, so the groups of the two halves are tracked
// apart.
const ShownGroups shownGroups{zooRoster.size(), rndmObj_check_tag, CheckAllOne};
constexpr PerchedBirds::Perches perches{{142, 502}, {176, 480}, {209, 502}};

} // namespace

void Phase3::init()
{
    Which_Level = 3;
    isLevelScreen = false;
    P3_Setting = SettingPanel::addTo(*this, 20000);
    P3_Prtcl = add(ParticleSetup::create(), 20);
    reportScreen(*this, "VOKRA_Phase3");
    demoClass::QUIBPromotion_ShowHomeScreenPopup(false);

    addProps();
    generatePattern();
    ScaleMyView_Init();
    squeeze(*this, {sky_, zooBack_, zooFront_});

    scheduleEveryFrame(&Phase3::ScaleMyView);
    scheduleOnce(&Phase3::setTouchOn, 2);
    scheduleOnce(&Phase3::keyPadTouch, 3);
    // Despite its name, the flag is true once the greeting has been scheduled, so later zoo
    // screens start without one.
    if (!isFirstTimeZoo) {
        isFirstTimeZoo = true;
        scheduleOnce(&Phase3::startVocal, 0.5f);
    }
}

// These calls name no depth, so keep their order, which goes from the sky through the back and
// front of the zoo to the nearer trees.
void Phase3::addProps()
{
    sky_ = addBackdrop(*this, "Common_sky_ipad.png");
    addSkyParticles(*this);
    rainbow_ = {*this, {69, 626}};
    addPart(this, "claud-1.png", {-154, 499}, {.hidden = true});
    addCloud(*this, "claud-2.png", {-154, 585},
             {.pause = 0.5f, .toX = 1400, .seconds = 15, .againFromX = -150});
    addCloud(*this, "claud-3.png", {1400, 751},
             {.pause = 0.7f, .toX = -100, .seconds = 11, .againFromX = 1400});
    addPart(this, "tree1.png", {335, 511});
    zooBack_ = addPart(this, "Zoo_back-ipadbg.png", {512, 395});
    addPart(this, "tree2.png", {1022, 555});
    addPart(this, "tree2.png", {673, 524});
    addPart(this, "tree2.png", {440, 564}, {.scale = Vec2(0.8f)});
    zooFront_ = addPart(this, "Zoo_up-ipadbg.png", {512, 382});
    addSkeleton(*this, "sun", "Idle", {867, 567}, {.scale = 0.28f, .mirrored = true})->setTimeScale(0.7f);
    birds_ = {*this, perches};
    addFlyingBird(*this, {.from = {900, 650}, .to = {-100, 650}, .seconds = 16, .againFrom = {1100, 600}});
    addFlyingBird(*this, {.from = {162, 650}, .to = {1100, 700}, .seconds = 22, .againFrom = {-100, 560}});
    trees_[0] = {*this, "tree1.png", {56, 336}, {.sway = sway(-2, 2)}};
    trees_[1] = {*this, "tree2.png", {79, 547}, {.scale = 0.7f, .sway = sway(-2, 1.5f)}};
    trees_[2] = {*this, "tree3.png", {174, 426.5f}, {.scale = 0.7f, .sway = sway(-3, 1.6f)}};
    trees_[3] = {*this, "tree3.png", {950, 379.5f}, {.sway = sway(-2, 1.4f)}};
    btnNext_ = addPart(this, "pre.png", {1069.2f, 375});
    btnNext_->setMirrored(true);
    addPart(this, "pre.png", {62, 375}, {.scale = {0, 0}});
}

void Phase3::generatePattern()
{
    // One sound for each of the three animals. These times are fixed here, while the animals wait
    // for their own entryDelay, so a change to one side does not move the other.
    for (float after : {0.2f, 0.5f, 0.7f})
        sky_->run(entrySound(after));
    selectedCharacter_ = shownGroups.choose();
    logDebug("done character =%d", selectedCharacter_);
    // Group 1 is element 0. Mirroring negates only the x scale: a mirrored row of scale 0.5
    // becomes (-0.5, 0.5).
    for (const ZooRow& row : zooRoster[selectedCharacter_ - 1])
        bringInAnimal(*this, row.animal,
                      {.scale = Vec2(row.mirrored ? -row.scale : row.scale, row.scale),
                       .position = row.position,
                       .effect = row.entry,
                       .seconds = 1,
                       .delay = row.entryDelay});
}

void Phase3::setTouchOn()
{
    setTouchEnabled(true);
    P3_Setting->panelMenu->setEnabled(true);
}

void Phase3::ScaleMyView_Init()
{
    fitBanner(*this);
}

void Phase3::ScaleMyView()
{
    followBanner(*this);
}

void Phase3::startVocal()
{
    constexpr std::array greetings{
        "DO YOU WISH TO GAIN KNOWLEDGE ABOUT ANIMALS LETS BEGIN.mp3",
        "DO YOU WISH TO GAIN KNOWLEDGE ABOUT ANIMALS.mp3",
        "HEY KIDS LETS KNOW MORE ABOUT ANIMALS.mp3",
        "ITS TIME TO LEARN ABOUT ANIMALS.mp3",
    };
    // The remainder follows the size of the list, so a greeting can be added without touching this
    // line. A random 10 gives 10 % 4 = 2, the third greeting.
    audio().playEffect(greetings[random32() % greetings.size()]);
}

// Plays the birds' sound itself, because tapTree lets the tree play its usual one; both are heard.
void Phase3::BirdRun()
{
    audio().playEffect("BIRD TAP.mp3");
    birds_.startle(perches);
}

void Phase3::nextAnimal()
{
    SceneSwitch::replace(timeToSwitchHalves() ? Phase2::scene() : scene());
}

void Phase3::touchBegan(Vec2 touch)
{
    const Vec2 point = toLocal(touch);
    if (hits(point, {btnNext_}))
        pressNext();
    else if (!tapTree(point))
        rainbow_.answer(point);
}

void Phase3::touchEnded(Vec2 touch)
{
    const Vec2 point = toLocal(touch);
    logDebug("cccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
}

void Phase3::backKeyPressed()
{
    // Also stops the per-frame banner polling before the fade begins.
    unscheduleAll();
    setBackKeyEnabled(false);
    audio().stopAllEffects();
    circleFadeTo(Second_Screen::scene(), 1);
}

void Phase3::pressNext()
{
    leavePlayMode(*this, *P3_Setting);
    btnNext_->run(pulse(1.1f, 0.1f));
    // Must happen before the scene is replaced, since the number of the group is lost with this
    // screen.
    shownGroups.mark(selectedCharacter_);
    ++cntTapNext;
    scheduleOnce(&Phase3::nextAnimal, 0.8f);
}

// Returns whether a tree took the tap, so the rainbow gets only what they all decline. A tree that
// is still rustling declines too, and trees_[2] is passed over while the birds are in the air.
bool Phase3::tapTree(Vec2 point)
{
    if (trees_[0].answer(point) || trees_[1].answer(point))
        return true;
    if (!birds_.flying() && trees_[2].answer(point)) {
        scheduleOnce(&Phase3::BirdRun, 0);
        return true;
    }
    return trees_[3].answer(point);
}

} // namespace pellowen
