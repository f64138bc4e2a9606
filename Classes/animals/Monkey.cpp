/*
 * Builds a puppet from nested boxes and sprites, then drives it from two repeating timers and from
 * touches. Idle motion runs on the trunk, head, features and small face parts, while whole_
 * carries just the leap and the empty delays that go with speech, so whole_->busy() tells whether
 * the reaction to a tap is still going. A tap stops the Idle timer, starts the leap and the voice,
 * and has Call_Idel set the timers up again.
 */
#include "Monkey.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
// Two of these plus one stepTime make 0.25 + 0.5 + 0.25 = 1 second, the length of tuck, of splay
// and of the leap in Tap. Change one alone and the limbs no longer unfold as the monkey lands.
constexpr float halfStep = stepTime / 2;

Action wiggle(float degrees, Vec2 scale)
{
    return together(swing(degrees, stepTime), pulse(scale, stepTime));
}

/// Turns a limb and holds it there over the top of the leap.
Action tuck(float degrees)
{
    // Ends at an absolute 0, so it suits parts whose resting rotation is 0.
    return sequence(rotateTo(degrees, halfStep), delay(stepTime), rotateTo(0, halfStep));
}

/// Shifts a foot for as long as a tuck lasts.
Action splay(Vec2 rest, Vec2 offset)
{
    // Both moves aim at points worked out from rest, not from where the foot is now, so repeated
    // taps cannot make it creep.
    return sequence(moveTo(rest + offset, halfStep), delay(stepTime), moveTo(rest, halfStep));
}

} // namespace

void Monkey::init()
{
    whole_ = addGroup(this, {188, -50}, {.z = 2});
    whole_->setScale(0.8f);
    trunk_ = addBox(whole_, {350, 300}, {136, 32}, {.z = 2});
    head_ = addBox(whole_, {320, 280}, {132, 305}, {.z = 3});
    features_ = addGroup(head_, {0, 0}, {.z = 2});

    addShadow(this, {535, 33}, {.z = -1, .scale = 0.8f});
    addPart(trunk_, "Monkey_body.png", {167, 95}, {.z = 1, .anchor = {0.5f, 0.2f}});
    leftLeg_ = addPart(trunk_, "Monkey_leg_L.png", {84, 65}, {.z = 3, .anchor = {0.25f, 1}});
    rightLeg_ = addPart(trunk_, "Monkey_leg_R.png", {243, 62}, {.z = 3, .anchor = {0.6f, 1}});
    leftArm_ = addPart(trunk_, "Monkey_hand_L_2.png", {114, 265}, {.z = 3, .anchor = {1, 0.9f}});
    rightArm_ = addPart(trunk_, "Monkey_hand_R_2.png", {221, 265}, {.z = 3, .anchor = {0, 0.9f}});
    rightHand_ = addPart(rightArm_, "Monkey_R_hand.png", {95, 13}, {.z = 3, .anchor = {0.6f, 1}});
    leftHand_ = addPart(leftArm_, "Monkey_L_hand.png", {27, 12}, {.z = 3, .anchor = {0.45f, 1}});
    leftFoot_ = addPart(leftLeg_, "Monkey_leg_L_2.png", {54, 13}, {.z = -1, .anchor = {0.8f, 1}});
    rightFoot_ = addPart(rightLeg_, "Monkey_leg_R_2.png", {28, 16}, {.z = -1, .anchor = {0.3f, 1}});
    leftEar_ = addPart(head_, "Monkey_L_ear.png", {47, 132}, {.z = 1, .anchor = {1, 0.45f}});
    rightEar_ = addPart(head_, "Monkey_R_ear.png", {286, 122}, {.z = 1, .anchor = {0.06f, 0.45f}});
    addPart(head_, "Monkey_face.png", {163, 136}, {.z = 1});
    lips_ = addPart(features_, "Monkey_Lips_Happy.png", {161, 56}, {.z = 1});
    nose_ = addPart(features_, "Monkey_Nose.png", {164, 65}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(features_, "Monkey_eye_whitepart_L.png", {108, 129}, {.z = 1});
    addPart(features_, "Monkey_eye_whitepart_R.png", {222, 125}, {.z = 1});
    addPart(features_, "Monkey_eyeball_L.png", {108, 121}, {.z = 1});
    addPart(features_, "Monkey_eyeball_R.png", {221, 116}, {.z = 1});
    addPart(features_, "Monkey_eye_backpart_L.png", {107, 129}, {.z = 1});
    addPart(features_, "Monkey_eye_backpart_R.png", {224, 124}, {.z = 1});
    leftBlink_ = addPart(features_, "Monkey_Eyeblink_Left.png", {107, 130}, {.z = 1, .hidden = true});
    rightBlink_ = addPart(features_, "Monkey_Eyeblink_Right.png", {224, 125}, {.z = 1, .hidden = true});
    addPart(features_, "Monkey_Hair_L.png", {104, 93}, {.z = 1});
    addPart(features_, "Monkey_Hair_R.png", {225, 93}, {.z = 1});
    // Recorded once the parts are placed and before a timer can move them; the shifts, splays and
    // leap take these positions as home.
    restPositions_.record({whole_, features_, leftFoot_, rightFoot_});

    Call_Idel();
    scheduleOnce(&Monkey::Set_touch, firstTouchDelay(3, 0));
}

void Monkey::Call_Idel()
{
    scheduleEvery(&Monkey::Idle, 2 * stepTime);
    scheduleEvery(&Monkey::Idle_EB, 6 * stepTime);
}

void Monkey::Idle()
{
    // Tap leaves the head's anchor at its bottom edge, so the idle anchors are set again on each
    // pass.
    trunk_->setAnchor({0.5f, 0});
    head_->setAnchor({0.5f, 1});
    for (Layer* box : {trunk_, head_})
        box->run(softPulse({1, 1.01f}, stepTime));
    features_->run(softShift(restPositions_[features_], {0, -3}, stepTime));
    rightEar_->run(wiggle(5, {0.95f, 1}));
    leftEar_->run(wiggle(-5, {0.95f, 1}));
    nose_->run(pulse(1.01f, stepTime));
}

void Monkey::Idle_EB()
{
    for (Sprite* blink : {rightBlink_, leftBlink_})
        blink->run(flash(0.2f));
}

void Monkey::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {trunk_, head_}) || whole_->busy())
        return;
    audio().stopAllEffects();
    // Otherwise an Idle tick could fall in mid-leap, switch the head's anchor and run its own
    // pulses over Tap's. The blink timer is left running.
    unschedule(&Monkey::Idle);
    Tap();
    Sound_Call();
    reschedule(&Monkey::Call_Idel, 0.5f);
}

void Monkey::Tap()
{
    head_->setAnchor({0.5f, 0});
    head_->run(sequence(swing(-5, halfStep), swing(5, halfStep)));
    features_->run(softShift(restPositions_[features_], {0, -5}, stepTime));
    for (Sprite* part : {nose_, lips_})
        part->run(pulse(1.05f, stepTime));

    leftArm_->run(tuck(-15));
    rightArm_->run(tuck(15));
    leftLeg_->run(tuck(10));
    rightLeg_->run(tuck(-10));
    leftHand_->run(tuck(25));
    rightHand_->run(tuck(-25));
    // A foot hangs from its leg and turns with it: 10 for the left leg and -45 for its foot leave
    // the foot at -35 against the trunk.
    leftFoot_->run(tuck(-45));
    rightFoot_->run(tuck(45));
    leftFoot_->run(splay(restPositions_[leftFoot_], {-8, 2}));
    rightFoot_->run(splay(restPositions_[rightFoot_], {8, 2}));

    rightEar_->run(wiggle(8, {0.95f, 0.85f}));
    leftEar_->run(wiggle(-8, {0.95f, 0.85f}));
    whole_->run(jumpTo(restPositions_[whole_], 250, 1, 1));
}

// The delay shows nothing; it keeps whole_ busy for 2.2 seconds so that touchBegan refuses taps
// after the cry starts. The next two methods do the same for 2 and 3 seconds.
void Monkey::AnimalSoundSFX()
{
    voice_.cry();
    whole_->run(delay(2.2f));
}

void Monkey::AnimalNameVocal()
{
    voice_.sayName();
    whole_->run(delay(2));
}

void Monkey::AnimalProperty()
{
    voice_.sayFact();
    whole_->run(delay(3));
}

} // namespace pellowen
