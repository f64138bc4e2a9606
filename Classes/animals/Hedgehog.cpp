/*
 * Moves the hedgehog by timers that start short idle moves on each tick. A tap stops the Idle
 * timer, puts the trunk and swaying parts back to neutral, plays one hop and soon has Call_Idel
 * set the timers again. Touch is turned off on a hit, and each sound method schedules its return,
 * 1.5 s ahead for the cry and name and 3.5 s for the fact.
 */
#include "Hedgehog.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float halfHop = 0.3f;

} // namespace

void Hedgehog::init()
{
    addShadow(this, {520, 108});
    whole_ = addGroup(this, {}, {.z = 100});
    trunk_ = addBox(whole_, {420, 310}, {332, 84}, {.z = 2});

    rightBackLeg_ = addPart(trunk_, "Hedgehog_legback_R.png", {259, 58}, {.z = 1, .anchor = {0.9f, 1}});
    addPart(trunk_, "Hedgehog_body.png", {161, 79}, {.z = 1});
    rightFrontLeg_ = addPart(trunk_, "Hedgehog_leg_R.png", {278, 58}, {.z = 1, .anchor = {0.8f, 0.8f}});
    wing_ = addPart(trunk_, "Hedgehog_wing.png", {302, 99}, {.z = 1, .anchor = {0.2f, 0.8f}});
    face_ = addPart(trunk_, "Hedgehog_face.png", {211, 174}, {.z = 1});
    ear_ = addPart(trunk_, "Hedgehog_ear.png", {97, 118}, {.z = 1, .anchor = {0.3f, 0}});
    addPart(trunk_, "Hedgehog_eye_whitepart.png", {72, 99}, {.z = 1});
    addPart(trunk_, "Hedgehog_eyeball.png", {73, 98}, {.z = 1});
    blink_ = addPart(trunk_, "Hedgehog_Eyeblink.png", {71, 99}, {.z = 1, .hidden = true});
    nose_ = addPart(trunk_, "Hedgehog_nose.png", {39, 51}, {.z = 1, .anchor = {1, 0.5f}});
    addPart(trunk_, "Hedgehog_eyedownpart.png", {78, 88}, {.z = 1});
    leftFrontLeg_ = addPart(trunk_, "Hedgehog_leg_L.png", {175, 69}, {.z = 1, .anchor = {0.8f, 0.95f}});
    leftBackLeg_ = addPart(trunk_, "Hedgehog_legback_L.png", {133, 65}, {.z = 1, .anchor = {0.9f, 1}});
    // Recorded once everything is in place; Idle and Tap measure their shifts and the landing
    // point from here.
    restPositions_.record({trunk_, whole_});

    Call_Idel();
    scheduleOnce(&Hedgehog::Set_touch, firstTouchDelay(2.5f, 0));
}

void Hedgehog::Call_Idel()
{
    // With stepTime at 0.5 s this gives an idle tick each second and a blink every 3 s.
    scheduleEvery(&Hedgehog::Idle, 2 * stepTime);
    scheduleEvery(&Hedgehog::Idle_EB, 6 * stepTime);
}

void Hedgehog::Idle()
{
    voice_.stopCry();
    trunk_->run(softShift(restPositions_[trunk_], {1, 2}, stepTime));
    trunk_->run(softPulse({1.005f, 1.005f}, stepTime));
    wing_->run(swing(-5, stepTime));
    ear_->run(swing(5, stepTime));
    face_->run(swing(-1, stepTime));
    // The twitch lasts 0.3 + 0.2 + 0.5 = 1 s, which is just the Idle interval, so one ends as the
    // next is due. Changing stepTime alone would break that match.
    nose_->run(sequence(scaleTo({0.8f, 0.85f}, 0.3f), delay(0.2f), scaleTo(1, stepTime)));
}

void Hedgehog::Idle_EB()
{
    voice_.stopCry();
    blink_->run(flash(0.2f));
}

void Hedgehog::touchBegan(Vec2 touch)
{
    // Only Tap animates this leg, so it serves as the sign that a hop is still under way.
    if (!hits(toLocal(touch), {trunk_}) || rightFrontLeg_->busy())
        return;
    unschedule(&Hedgehog::Idle);
    Tap();
    setTouchEnabled(false);
    reschedule(&Hedgehog::Call_Idel, 0.2f);
    audio().stopAllEffects();
    Sound_Call();
}

void Hedgehog::Tap()
{
    // An idle move may be caught halfway, so position and angles go back to neutral first;
    // otherwise the hop would start from a stray pose.
    restPositions_.reset(trunk_);
    // With the anchor at the bottom centre, the trunk leans and swells from its base.
    trunk_->setAnchor({0.5f, 0});
    for (Sprite* part : {wing_, ear_, face_})
        part->setRotation(0);

    ear_->runAlone(swing(-12, halfHop));
    face_->runAlone(swing(-3, halfHop));
    wing_->runAlone(swing(-25, halfHop));
    // These three use run so that they play together: one scales, one turns and one moves the
    // trunk.
    trunk_->run(softPulse({1.005f, 1.005f}, halfHop));
    trunk_->run(swing(-2, halfHop));
    trunk_->run(softShift(restPositions_[trunk_], {2, 3}, halfHop));
    for (Sprite* leg : {rightBackLeg_, leftBackLeg_, rightFrontLeg_, leftFrontLeg_})
        leg->runAlone(together(pulse({0.95f, 0.7f}, halfHop), swing(10, halfHop)));
    // The hop takes 2 * 0.3 = 0.6 s and comes down on the recorded position.
    whole_->run(jumpTo(restPositions_[whole_], 150, 1, 2 * halfHop));
}

void Hedgehog::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Hedgehog::Set_touch, 1.5f);
}

void Hedgehog::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Hedgehog::Set_touch, 1.5f);
}

void Hedgehog::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Hedgehog::Set_touch, 3.5f);
}

} // namespace pellowen
