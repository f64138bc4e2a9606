/*
 * Puts the jay together and alternates between swaying and a jump with an open beak. A tap on the
 * body runs Tap, turns touch off and speaks; the Animal methods then schedule touch to return.
 * Idle restarts the sway through tracks, apart from the actions Tap runs on the same sprites.
 */
#include "Jay.h"

namespace pellowen {

void Jay::init()
{
    addShadow(this, {547, 241}, {.scale = 0.7f});
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});
    Layer* head = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});

    tail_ = addPart(trunk, "Jay_Tail.png", {435, 334}, {.anchor = {0.8f, 0.7f}});
    leg1_ = addPart(trunk, "Jay_Leg1.png", {484, 317}, {.anchor = {0.3f, 1}});
    leg2_ = addPart(trunk, "Jay_Leg2.png", {545, 293}, {.anchor = {0, 1}});
    body_ = addPart(trunk, "Jay_Body.png", {637, 489}, {.anchor = {0.8f, 0.8f}});
    wing_ = addPart(trunk, "Jay_Wing.png", {654, 438}, {.anchor = {1, 1}});
    openBeak_ = addPart(head, "Jay_NoseOpen.png", {658, 474}, {.anchor = {0, 0.2f}, .hidden = true});
    closedBeak_ = addPart(head, "Jay_NoseClose.png", {658, 474}, {.anchor = {0, 0.2f}});
    addPart(head, "Jay_WhitePart.png", {652, 499});
    addPart(head, "Jay_eyeball.png", {652, 499});
    blink_ = addPart(head, "Jay_Eyeblink.png", {653, 498}, {.hidden = true});

    scheduleOnce(&Jay::Idle, 0);
    scheduleOnce(&Jay::Idle_EB, 0);
    scheduleOnce(&Jay::Set_touch, firstTouchDelay(2.5f, 0));
}

void Jay::Idle()
{
    voice_.stopCry();
    // The next tap may already be under way, and its jump has to land.
    tailSway_.play(tail_, forever(swing(3, 0.7f)));
    // After a cry touch is back at 1.5 seconds but Idle comes at 1.9. A tap at 1.7 is still
    // jumping until 2.3, so whole_ must not have its other actions stopped here.
    breath_.play(whole_, breathe(Vec2(1.01f), 0.7f));
    wingSway_.play(wing_, forever(swing(3, 0.7f)));
}

void Jay::Idle_EB()
{
    voice_.stopCry();
    blink_->run(forever(delay(1.5f), flash(0.2f)));
}

void Jay::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}))
        return;
    Tap();
    setTouchEnabled(false);
    // Has to come before Sound_Call, or it would cut off the new sound.
    audio().stopAllEffects();
    Sound_Call();
}

void Jay::Tap()
{
    whole_->run(jumpTo({0, 0}, 200, 1, 0.6f));
    leg1_->run(repeat(2, swing(-30, 0.15f)));
    leg2_->run(repeat(2, swing(30, 0.15f)));
    wing_->run(repeat(3, swing(15, 0.13f)));
    // The open beak shows for the same second in which the closed one is hidden. Touch stays off
    // for at least 1.5 seconds, so two swaps do not overlap.
    openBeak_->run(flash(1));
    closedBeak_->run(sequence(hide(), delay(1), show()));
    scheduleOnce(&Jay::Idle, 1.9f);
}

void Jay::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Jay::Set_touch, 1.5f);
}

void Jay::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Jay::Set_touch, 1.5f);
}

void Jay::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Jay::Set_touch, 3.5f);
}

} // namespace pellowen
