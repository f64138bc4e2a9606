/*
 * Assembles a camel whose trunk_ and head_ are separate groups, and switches it between endless
 * idle loops and a 3 s bob on a tap. The upper legs hang from trunk_ and the lower legs from the
 * layer itself, so squashing the trunk carries only the upper halves along. Touch can return 2 s
 * after a tap, with a second of the bob still to go, so Tap replaces running actions and timers
 * and aims at fixed values.
 */
#include "Camel.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;
constexpr float bobTime = 0.25f;

Action bob(Action down, Action up)
{
    // With bobTime at 0.25 one round lasts 0.25 + 0.5 + 0.25 + 0.5 = 1.5 s and both rounds 3 s,
    // the delay after which Tap brings back Idel_EB. If one changes, the other has to follow.
    return repeat(2, std::move(down), delay(0.5f), std::move(up), delay(0.5f));
}

Action bend(float degrees)
{
    return bob(rotateTo(degrees, bobTime), rotateTo(0, bobTime));
}

} // namespace

void Camel::init()
{
    trunk_ = addBox(this, {600, 600}, {212, 103}, {.z = 1, .anchor = {1, 0}});
    addShadow(this, {603, 139}, {.z = -1});
    hindLowerLeg1_ = addPart(this, "Camal_behind_lower_leg_L.png", {694, 177}, {.anchor = {0.3f, 0}});
    addPart(hindLowerLeg1_, "Camal_behind_leg_L.png", {5, 10}, {.anchor = {0.5f, 0.8f}});
    hindUpperLeg1_ = addPart(trunk_, "Camal_behind_uepr_leg_L.png", {466, 389}, {.anchor = {0.5f, 1}});
    tail_ = addPart(trunk_, "Camal_tail_1.png", {538, 338}, {.anchor = {0.1f, 1}});
    addPart(tail_, "Camal_tail_2.png", {20, 19}, {.anchor = {0.1f, 1}});
    body_ = addPart(trunk_, "Camal_BODY.png", {370, 225}, {.anchor = {0.5f, 0}});
    addPart(trunk_, "Camal_neck.png", {178, 226}, {.anchor = {0.5f, 0}});
    hindLowerLeg2_ = addPart(this, "Camal_behind_lower_leg_L.png", {729, 167}, {.anchor = {0.3f, 0}});
    addPart(hindLowerLeg2_, "Camal_behind_leg_L.png", {3, 9}, {.anchor = {0.5f, 0.8f}});
    hindUpperLeg2_ = addPart(trunk_, "Camal_behind_uepr_leg_L.png", {501, 377}, {.anchor = {0.5f, 1}});
    frontLowerLeg1_ = addPart(this, "Camal_frone_lower_leg_L.png", {520, 164}, {.anchor = {0.5f, 0.1f}});
    addPart(frontLowerLeg1_, "Camal_frone_leg_L.png", {13, 24}, {.anchor = {0.5f, 0.8f}});
    frontUpperLeg1_ = addPart(trunk_, "Camal_frone_uper_leg_L.png", {323, 311}, {.anchor = {0.5f, 1}});
    frontLowerLeg2_ = addPart(this, "Camal_frone_lower_leg_L.png", {497, 162}, {.anchor = {0.5f, 0.1f}});
    addPart(frontLowerLeg2_, "Camal_frone_leg_L.png", {13, 17}, {.anchor = {0.5f, 0.8f}});
    frontUpperLeg2_ = addPart(trunk_, "Camal_frone_uper_leg_L.png", {300, 287}, {.anchor = {0.5f, 0.9f}});
    head_ = addBox(this, {195, 165}, {211, 493}, {.z = 1, .anchor = {1.5f, -0.5f}});
    addPart(head_, "Camal_ear.png", {161, 122});
    addPart(head_, "Camal_face.png", {97.5f, 82.5f});
    addPart(head_, "Camal_eye_white.png", {109, 89});
    addPart(head_, "Camal_eye_lence.png", {108, 88});
    blink_ = addPart(head_, "Camal_EB.png", {109, 89}, {.hidden = true});
    // Tap reads this resting place, so it is recorded while the head is still where it was built.
    restPositions_.record({head_});

    Idel_EB();
    setAnchor({0.5f, 0});
    scheduleOnce(&Camel::set_touch, firstTouchDelay(3, 0));
}

void Camel::Idel()
{
    for (Layer* group : {head_, trunk_})
        group->runAlone(breathe({1, 1.02f}, stepTime));
    tail_->runAlone(forever(swing(-10, 0.5f)));
}

void Camel::Idel_EB()
{
    Idel();
    // Idel_EB runs again after a tap, and runAlone keeps the blink loops from piling up.
    blink_->runAlone(forever(flash(0.2f), delay(2)));
}

void Camel::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {body_}))
        return;
    audio().stopAllEffects();
    setTouchEnabled(false);
    // A set_touch still pending would switch touch on early. It is dropped before Sound_Call
    // because the Animal methods schedule the next one.
    unschedule(&Camel::set_touch);
    Tap();
    Sound_Call();
}

void Camel::Tap()
{
    for (Layer* group : {trunk_, head_})
        group->runAlone(bob(scaleTo({1, 0.95f}, bobTime), scaleTo(1, bobTime)));
    // A second tap 2 s into a bob finds the head 10 down, in the hold of round two. Aiming from
    // the recorded rest keeps the dip at 10; aiming from the current place would sink it to 20 and
    // leave it 10 low afterwards.
    const Vec2 headRest = restPositions_[head_];
    head_->run(bob(moveTo(headRest - Vec2{0, 10}, bobTime), moveTo(headRest, bobTime)));
    // Replaces the return to idling that an earlier tap left pending, which would otherwise
    // interrupt this bob.
    reschedule(&Camel::Idel_EB, 3);

    for (Sprite* leg : {frontLowerLeg2_, frontLowerLeg1_, hindLowerLeg2_, hindLowerLeg1_})
        leg->runAlone(bend(-10));
    for (Sprite* leg : {frontUpperLeg2_, frontUpperLeg1_})
        leg->runAlone(bend(10));
    for (Sprite* leg : {hindUpperLeg2_, hindUpperLeg1_})
        leg->runAlone(bend(5));
    tail_->runAlone(repeat(4, swing(-20, 0.5f)));
}

void Camel::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Camel::set_touch, 2);
}

void Camel::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Camel::set_touch, 2);
}

void Camel::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Camel::set_touch, 3.5f);
}

} // namespace pellowen
