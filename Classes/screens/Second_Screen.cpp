/*
 * Lets the player choose between the zoo and the levels, or go back to the title. A tap goes
 * through leaveFor, which locks input, stores target_ and schedules ReplaceScene; that reads
 * target_ and opens the matching screen once the tapped picture has had time to move. The back key
 * skips this path and fades to the title at once.
 */
#include "Second_Screen.h"

#include "Globals.h"
#include "Layout.h"
#include "Phase1.h"
#include "Phase3.h"
#include "Scenery.h"
#include "Screen.h"
#include "ScreenShape.h"
#include "Start_Screen.h"
#include "demoClass.h"
#include "render/TextureCache.h"

#include <algorithm>

namespace pellowen {

void Second_Screen::init()
{
    isLevelScreen = true;
    isMainScreen = false;
    Which_Level = 0;
    audio().stopAllEffects();
    reportScreen(*this, "VOKRA_Second_Screen");
    demoClass::QUIBPromotion_ShowHomeScreenPopup(false);
    restartMusic("LEVEL SCREEN.mp3");

    Sprite* backdrop = addBackdrop(*this, "Second_ipad.png");
    leftPicture_ = addPart(this, "Second_Lvl1.png", {378, 366});
    rightPicture_ = addPart(this, "Second_lvl2.png", {672, 366});
    addPart(this, "Second_Frame.png", {522, 361}, {.z = 2});
    backButton_ = addPart(this, "Second_Back.png", {-50, 720}, {.z = 2});
    backButton_->run(forever(backInOut(sequence(scaleTo(1.1f, 0.7f), scaleTo(1, 1)))));
    leftHitShapes_ = addHitShapes({0, 0}, {0, 0});
    rightHitShapes_ = addHitShapes({512, 0}, {130, -274});
    ScaleMyView_Init();
    squeeze(*this, {backdrop});

    scheduleEveryFrame(&Second_Screen::ScaleMyView);
    scheduleOnce(&Second_Screen::startVocal, 1);
    scheduleOnce(&Second_Screen::setTouch, 2);
    scheduleOnce(&Second_Screen::keyPadTouch, 3);
}

// Covers the touch area of one picture with two bars and two spots, hidden sprites that any tap is
// tested against. The offsets shift the left set to the right: the first bar goes from x 267 to
// 779, the first spot from (480, 575) to (610, 301).
Second_Screen::HitShapes Second_Screen::addHitShapes(Vec2 barOffset, Vec2 spotOffset)
{
    const auto bar = [&](Vec2 position, Vec2 scale) {
        return addPart(this, "Second_Frame.png", position + barOffset, {.scale = scale, .hidden = true});
    };
    const auto spot = [&](Vec2 position) {
        return addPart(this, "Giraffe_Eye_Ball.png", position + spotOffset,
                       {.scale = Vec2(5.2f), .hidden = true});
    };
    return {bar({267, 360}, {0.3f, 1}), bar({403, 439}, {0.1f, 0.7f}), spot({480, 575}), spot({415, 418})};
}

// Plays no voice; it brings up the promotion button and the full-screen ad one second after the
// screen opens.
void Second_Screen::startVocal()
{
    demoClass::QUIBPromotion_ShowMoreButton();
    demoClass::ShowFullScreenAd();
}

// Runs in every frame after a mode is chosen, so a key switched on in between is off again by the
// next frame.
void Second_Screen::lockBackKey()
{
    setBackKeyEnabled(false);
    demoClass::QUIBPromotion_HideMoreButton();
}

void Second_Screen::ScaleMyView_Init()
{
    fitBanner(*this);
}

void Second_Screen::ScaleMyView()
{
    followBanner(*this);
}

void Second_Screen::ReplaceScene()
{
    // Needed although leaveFor locked the key: after a back tap at 2.9 s, keyPadTouch switches it
    // on at 3 s and this runs at 3.1 s.
    setBackKeyEnabled(false);
    textureCache().clear();
    switch (target_) {
    case Target::title:
        return circleFadeTo(Start_Screen::scene(), 0.8f);
    case Target::zoo:
        return circleFadeTo(Phase3::scene(), 1);
    case Target::levels:
        return circleFadeTo(Phase1::scene(), 1);
    }
}

void Second_Screen::touchBegan(Vec2 touch)
{
    if (isMultiLanguagePopupOpen)
        return;
    // Tests one sprite at a time, which lets any_of stop at the first shape that is hit. Where
    // shapes of both sides overlap, the left side wins, as it is asked first.
    const auto tapped = [point = toLocal(touch)](const Sprite* sprite) { return hits(point, {sprite}); };
    if (tapped(backButton_))
        pressBack();
    else if (std::ranges::any_of(leftHitShapes_, tapped))
        chooseMode(*leftPicture_, Target::zoo);
    else if (std::ranges::any_of(rightHitShapes_, tapped))
        chooseMode(*rightPicture_, Target::levels);
}

void Second_Screen::touchEnded(Vec2 touch)
{
    const Vec2 point = toLocal(touch);
    logDebug("ccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
}

void Second_Screen::backKeyPressed()
{
    if (isMultiLanguagePopupOpen)
        return;
    demoClass::QUIBPromotion_HideMoreButton();
    setBackKeyEnabled(false);
    audio().stopAllEffects();
    circleFadeTo(Start_Screen::scene(), 0.8f);
}

void Second_Screen::pressBack()
{
    playAlone(buttonClick);
    backButton_->run(popFrom(0));
    leaveFor(Target::title, 0.2f);
}

void Second_Screen::chooseMode(Sprite& picture, Target mode)
{
    // After an early choice, keyPadTouch is still to come.
    scheduleEveryFrame(&Second_Screen::lockBackKey);
    celebrateChoice(*this, picture);
    picture.run(popFrom(1.1f));
    // Waits the full 0.5 s that popFrom takes, while pressBack leaves after 0.2 s, in the middle
    // of its animation.
    leaveFor(mode, 0.5f);
}

void Second_Screen::leaveFor(Target target, float after)
{
    demoClass::QUIBPromotion_HideMoreButton();
    lockInput(*this);
    scheduleOnce(&Second_Screen::setTouch, 2);
    // Has to be set before the timer fires, because ReplaceScene takes no argument and finds its
    // destination only here.
    target_ = target;
    scheduleOnce(&Second_Screen::ReplaceScene, after);
}

} // namespace pellowen
