/*
 * Builds a seal that breathes and blinks in endless loops, and leaps twice while flapping its
 * flippers when its body is touched. Idel_EB starts the whole idle, first from init and again 1.5
 * seconds after each tap, using runAlone so that new loops replace old ones. A touch turns touch
 * off, and the voice method that follows schedules its return after 2.5 or 3.5 seconds, when Tap's
 * moves are over and the idle is back.
 */
#include "Seal.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;

Action wiggle(float degrees)
{
    // Relative turns that cancel out over 4 * 0.25 = 1 second. Cut short, they would leave the
    // part tilted, so the next tap must not arrive before they end; the shortest touch delay, 2.5,
    // sees to that.
    return repeat(2, rotateBy(degrees, 0.25f), rotateBy(-degrees, 0.25f));
}

Action flap(float degrees)
{
    // The same rule holds for the moves: 20 down and 20 up, twice, in step with the turns.
    return together(wiggle(degrees), repeat(2, moveBy({0, -20}, 0.25f), moveBy({0, 20}, 0.25f)));
}

} // namespace

void Seal::init()
{
    addPart(this, "Seal_full.png", {512, 384}, {.hidden = true});
    addShadow(this, {575, 47});
    trunk_ = addBox(this, {575, 575}, {225, -1}, {.z = 1, .anchor = {0.5f, 0}});
    head_ = addBox(this, {250, 241}, {512, 325}, {.z = 1, .anchor = {0.5f, 0}});

    farFlipper_ = addPart(trunk_, "seal_0011_Vector-Smart-Object.png", {459, 121}, {.anchor = {0, 0.5f}});
    body_ = addPart(trunk_, "Seal_Body.png", {268, 285});
    tail_ = addPart(trunk_, "Seal_Body_tail.png", {149, 96}, {.anchor = {1, 0.6f}});
    addPart(head_, "Seal_Face.png", {125, 120.5f});
    leftEye_ = addPart(head_, "seal_0003_Vector-Smart-Object.png", {119, 141});
    rightEye_ = addPart(head_, "seal_0007_Vector-Smart-Object.png", {209, 142});
    addPart(head_, "seal_0002_Vector-Smart-Object.png", {127, 135});
    addPart(head_, "seal_0006_Vector-Smart-Object.png", {209, 136});
    leftBlink_ = addPart(head_, "Seal_Eyeblink_Left.png", {125, 146}, {.scale = {1, 1.05f}, .hidden = true});
    rightBlink_ =
        addPart(head_, "Seal_Eyeblink_Right.png", {209, 145}, {.scale = {1.07f, 1.15f}, .hidden = true});
    addPart(head_, "seal_0001_Vector-Smart-Object.png", {156, 57});
    leftBrow_ = addPart(head_, "seal_0004_Vector-Smart-Object.png", {94, 185}, {.anchor = {0.1f, 0.1f}});
    rightBrow_ = addPart(head_, "seal_0005_Vector-Smart-Object.png", {226, 191}, {.anchor = {0.9f, 0.1f}});
    muzzle_ = addPart(head_, "seal_0000_Vector-Smart-Object.png", {180, 125});
    nearFlipper_ = addPart(trunk_, "seal_0010_Vector-Smart-Object.png", {389, 146}, {.anchor = {0.8f, 0.9f}});

    Idel_EB();
    scheduleOnce(&Seal::set_touch, firstTouchDelay(2.5f, 0));
}

void Seal::Idel()
{
    // Idel runs 1.5 seconds after a tap, so a cry is told to stop then, a second before touch
    // returns.
    voice_.stopCry();
    for (Layer* part : {trunk_, head_})
        part->runAlone(breathe({1, 1.05f}, 0.75f));
    tail_->runAlone(forever(swing(4, 0.5f)));
}

void Seal::Idel_EB()
{
    Idel();
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
    // Matches the lids' timing: each eye is hidden for the 0.2 of the flash and shown for the 2 of
    // the delay. Change both loops together, or the eyes drift out of step with the lids.
    for (Sprite* eye : {leftEye_, rightEye_})
        eye->runAlone(forever(hide(), delay(0.2f), show(), delay(2)));
}

void Seal::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {body_}))
        return;
    Tap();
    setTouchEnabled(false);
    // Drops a pending set_touch before Sound_Call schedules the new one; the other way round would
    // cancel the new one and leave touch off.
    unschedule(&Seal::set_touch);
    audio().stopAllEffects();
    Sound_Call();
}

void Seal::Tap()
{
    // A touch can fall inside a blink, so lids and eyes are put back to the open state first.
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->setVisible(false);
    for (Sprite* eye : {leftEye_, rightEye_})
        eye->setVisible(true);

    // Trunk and head are siblings, so they share the same two leaps, 0.5 + 0.5 = 1 second, to stay
    // together. The empty offset lands them where they started.
    for (Layer* part : {trunk_, head_})
        part->runAlone(sequence(jumpBy({}, 120, 1, stepTime), jumpBy({}, 150, 1, 0.5f)));
    leftBrow_->runAlone(wiggle(25));
    rightBrow_->runAlone(wiggle(-25));
    nearFlipper_->runAlone(flap(20));
    farFlipper_->runAlone(flap(-20));
    muzzle_->runAlone(repeat(2, pulse(0.9f, 0.25f)));
    reschedule(&Seal::Idel_EB, 1.5f);
}

void Seal::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Seal::set_touch, 2.5f);
}

void Seal::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Seal::set_touch, 2.5f);
}

void Seal::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Seal::set_touch, 3.5f);
}

} // namespace pellowen
