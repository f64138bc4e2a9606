/*
 * Builds the swordfish, loops its breathing, bill and blink, and answers a tap with a ripple over
 * the whole layer and beating fins. The bill is shut for the reaction, and its loops start again
 * when Idel is called 3 s later. Touch is switched off and timed by touchBegan itself, with the
 * same 3 s, whichever voice line is spoken.
 */
#include "Swordfish.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

// One cycle takes 0.5 + 1 + 0.5 + 2 = 4 s. Idel gives the jaw 5 and the sword -5 and starts them
// together, so the halves part and close in step.
Action bite(float degrees)
{
    return forever(rotateTo(degrees, 0.5f), delay(1), rotateTo(0, 0.5f), delay(2));
}

} // namespace

void Swordfish::init()
{
    addShadow(this, {448, 280}, {.scale = 1.25f});
    trunk_ = addBox(this, {842, 205}, {19, 293}, {.z = 1, .anchor = {0.5f, 0}});

    farFin_ = addPart(trunk_, "Swordfish_Wing_Back.png", {345, 56}, {.anchor = {0.5f, 0.9f}});
    rearFin_ = addPart(trunk_, "Swordfish_Wing_Back_2.png", {640, 34}, {.anchor = {0.25f, 0.9f}});
    addPart(trunk_, "Swordfish_Top_Part.png", {330, 179}, {.anchor = {0, 0.45f}});
    body_ = addPart(trunk_, "Swordfish_body_1.png", {537, 105});
    jaw_ = addPart(trunk_, "Swordfish_mouth_1.png", {337, 78}, {.anchor = {0.8f, 0.9f}});
    sword_ = addPart(trunk_, "Swordfish_mouth_2.png", {336, 91}, {.anchor = {1, 0.3f}, .scale = {1, 1.1f}});
    tail_ = addPart(trunk_, "Swordfish_Backpart.png", {806, 49}, {.anchor = {0, 0.45f}});
    nearFin_ = addPart(trunk_, "Swordfish_Wing_Front.png", {374, 63}, {.anchor = {0.25f, 1}});
    addPart(trunk_, "Swordfish_Eye_Whitepart.png", {311, 170}, {.anchor = {0.25f, 1}});
    addPart(trunk_, "Swordfish_Eyeball.png", {315, 157}, {.anchor = {0.25f, 1}});
    blink_ = addPart(trunk_, "Swordfish_EB.png", {312, 170}, {.anchor = {0.25f, 1}, .hidden = true});

    Idel_EB();
    scheduleOnce(&Swordfish::set_touch, firstTouchDelay(2.5f, 0));
}

void Swordfish::Idel()
{
    trunk_->runAlone(breathe({1, 1.04f}, stepTime));
    jaw_->runAlone(bite(5));
    sword_->runAlone(bite(-5));
}

void Swordfish::Idel_EB()
{
    Idel();
    blink_->runAlone(forever(flash(0.2f), delay(2)));
}

void Swordfish::touchBegan(Vec2 touch)
{
    // Only the body sprite counts as a hit; fins, tail and sword do not.
    if (!landsOn(touch, {body_}))
        return;
    Tap();
    setTouchEnabled(false);
    reschedule(&Swordfish::set_touch, 3);
    // Has to come before Sound_Call, or it would silence the line just started.
    audio().stopAllEffects();
    Sound_Call();
}

void Swordfish::Tap()
{
    // The loops may be stopped with the bill partly open, so the rotation is set to 0 as well.
    for (Sprite* part : {jaw_, sword_}) {
        part->stopActions();
        part->setRotation(0);
    }
    reschedule(&Swordfish::Idel, 3);

    // The play mode's entry slide runs on this layer too, and must go on.
    waves_.play(this, sequence(waves(3, 7, 3), stopWaves()));
    // The fins have no idle loop, so nothing needs restarting once the 13 swings are done. The
    // trunk is left alone and goes on breathing under the ripple.
    for (Sprite* fin : {farFin_, rearFin_, nearFin_, tail_})
        fin->runAlone(repeat(13, swing(10, 0.25f)));
}

} // namespace pellowen
