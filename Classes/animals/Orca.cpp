/*
 * Builds the puppet and keeps its paddling, breathing and blinking going as endless loops. A tap
 * sends waves through trunk_, which none of those loops run on, so Idle can restart them without
 * replacing the ripple. Touches stay off for 3.2 seconds after a tap, and that alone keeps
 * reactions apart, since touchBegan does not check busy().
 */
#include "Orca.h"

namespace pellowen {

void Orca::init()
{
    addShadow(this, {440, 231}, {.scale = 1.1f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    trunk_ = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});

    tail_ = addPart(trunk_, "Orca_tail.png", {718, 336}, {.anchor = {0.2f, 0.8f}});
    dorsalFin_ = addPart(trunk_, "Img_WingUpper.png", {516, 489}, {.anchor = {0.5f, 0.2f}});
    farFlipper_ = addPart(trunk_, "Orca_LowerBodywings.png", {334, 273}, {.anchor = {1, 1}});
    body_ = addPart(trunk_, "Orca_Body.png", {719, 343}, {.anchor = {1, 0.5f}});
    addPart(trunk_, "Orca_Img_EyeWhite.png", {326, 400});
    addPart(trunk_, "Orca_Img_eyeball.png", {322, 396});
    closedEye_ = addPart(trunk_, "Orca_Eyeblink.png", {326, 399}, {.hidden = true});
    nearFlipper_ = addPart(trunk_, "Orca_LowerWing.png", {361, 286}, {.anchor = {0.2f, 1}});

    scheduleOnce(&Orca::Idle, 0);
    scheduleOnce(&Orca::Idle_EB, 0);
    scheduleOnce(&Orca::Set_touch, firstTouchDelay(3, 0.3f));
}

void Orca::Idle()
{
    // Tap schedules this method again after 1.5 seconds, so each loop goes in with runAlone; with
    // run, every tap would stack another copy.
    tail_->runAlone(forever(swing(-5, 0.7f)));
    whole_->runAlone(breathe({1.02f, 1.02f}, 0.7f));
    dorsalFin_->runAlone(forever(swing(5, 0.7f)));
    nearFlipper_->runAlone(forever(swing(-10, 0.7f)));
    farFlipper_->runAlone(forever(swing(10, 0.7f)));
}

void Orca::Idle_EB()
{
    // Scheduled once, from init, so plain run does not stack blinks.
    closedEye_->run(forever(delay(1.5f), flash(0.2f)));
}

void Orca::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
    scheduleOnce(&Orca::Set_touch, 3.2f);
}

void Orca::Tap()
{
    trunk_->run(sequence(waves(2, 10, 2), stopWaves()));
    scheduleOnce(&Orca::Idle, 1.5f);
}

} // namespace pellowen
