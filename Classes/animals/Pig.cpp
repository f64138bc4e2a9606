/*
 * Runs two schedules, one for body moves and one for blinks, and stops both while a tap plays.
 * Touch stays on once it has been enabled, so the lock is frontLeg1_: while that leg has an action
 * running, touchBegan drops the tap. Tap keeps it busy with a swing, and two of the Animal
 * methods, which Voice can reach as a friend, add a delay to the same leg. Call_Idel restores the
 * schedules after the jump.
 */
#include "Pig.h"

#include "ImageChange.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float halfTap = 0.4f;

} // namespace

void Pig::init()
{
    addShadow(this, {530, 89});
    whole_ = addGroup(this, {0, -100}, {.z = 100});
    whole_->setScale(0.7f);
    Layer* inner = addGroup(whole_, {0, 0}, {.z = 2});
    trunk_ = addBox(inner, {500, 400}, {307, 108}, {.z = 2});
    head_ = addBox(inner, {415, 385}, {110, 231}, {.z = 3});

    frontLeg1_ = addPart(trunk_, "Pig_Frront_LEg_1.png", {80, 154}, {.z = 3, .anchor = {0.6f, 0.75f}});
    backLeg1_ = addPart(trunk_, "Pig_Back_Leg_1.png", {432, 141}, {.z = 3, .anchor = {0.75f, 0.9f}});
    tail_ = addPart(trunk_, "Pig_tail.png", {410, 363}, {.z = 3, .anchor = {0, 0.55f}});
    addPart(trunk_, "Pig_body.png", {218, 50}, {.z = 3, .anchor = {0.5f, 0}});
    frontLeg2_ = addPart(trunk_, "Pig_Front_Leg_2.png", {147, 257}, {.z = 3, .anchor = {0.5f, 1}});
    backLeg2_ = addPart(trunk_, "Pig_Back_Leg_2.png", {444, 344}, {.z = 3, .anchor = {0.8f, 0.95f}});
    addPart(head_, "Pig_EarBack_L.png", {88, 333}, {.z = 1, .anchor = {0.5f, 0.2f}});
    addPart(head_, "Pig_EarBack_R.png", {320, 351}, {.z = 1, .anchor = {0.4f, 0.4f}});
    addPart(head_, "Pig_Eye_White_Part_L.png", {297, 206}, {.z = 1});
    addPart(head_, "Pig_Eye_White_Part_R.png", {116, 209}, {.z = 1});
    leftEye_ = addPart(head_, "Pig_eyeball_L.png", {106, 193}, {.z = 1});
    rightEye_ = addPart(head_, "Pig_eyeball_R.png", {305, 195}, {.z = 1});
    addPart(head_, "Pig_face.png", {208, 191}, {.z = 1});
    mouth_ = addPart(head_, "Pig_mouth.png", {208, 107}, {.z = 1, .anchor = {0.5f, 1}});
    nose_ = addPart(head_, "Pig_nose.png", {208, 167}, {.z = 1, .anchor = {0.5f, 0.85f}});
    leftBrow_ = addPart(head_, "Pig_eyebrow_L.png", {119, 305}, {.z = 1});
    rightBrow_ = addPart(head_, "Pig_eyebrow_R.png", {294, 303}, {.z = 1});
    rightEar_ = addPart(head_, "Pig_Ear_R.png", {327, 417}, {.z = 1, .anchor = {0, 1}});
    leftEar_ = addPart(head_, "Pig_Ear_L.png", {89, 400}, {.z = 1, .anchor = {1, 0.9f}});
    rightBlink_ = addPart(head_, "Pig_Eyeblink_Right.png", {298, 215}, {.z = 1, .hidden = true});
    leftBlink_ = addPart(head_, "Pig_Eyeblink_Left.png", {116, 215}, {.z = 1, .hidden = true});
    restPositions_.record({nose_, mouth_, leftEye_, rightEye_, head_, leftBrow_, rightBrow_, whole_});

    scheduleEvery(&Pig::Idle, 2 * stepTime);
    scheduleEvery(&Pig::Idle_EB, 6 * stepTime);
    scheduleOnce(&Pig::Set_touch, firstTouchDelay(3, 0));
}

void Pig::Idle()
{
    // Tap moves the head's anchor to {0.7, 0}, so it is set again on every idle. In the box of 415
    // by 385 the pivot goes from (290.5, 0) back to (249, 38.5).
    trunk_->setAnchor({0.5f, 0.2f});
    head_->setAnchor({0.6f, 0.1f});

    head_->run(swing(1, stepTime));
    for (Sprite* part : {nose_, mouth_})
        part->run(softShift(restPositions_[part], {0, 5}, stepTime));
    for (Sprite* eye : {leftEye_, rightEye_})
        eye->run(softShift(restPositions_[eye], {0, 3}, stepTime));
    tail_->run(softPulse({0.9f, 1}, stepTime));
    for (Layer* box : {head_, trunk_})
        box->run(softPulse({1, 1.02f}, stepTime));
    leftEar_->run(swing(5, stepTime));
    rightEar_->run(swing(-5, stepTime));
    for (Sprite* ear : {leftEar_, rightEar_})
        ear->run(softPulse({1, 1.02f}, stepTime));
}

void Pig::Idle_EB()
{
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(flash(0.2f));
}

// Calls Idle directly, so that the pig moves at once and not when the new schedule first fires.
// The intervals repeat those in init, 1 s and 3 s, and have to change together with them to keep
// one rhythm.
void Pig::Call_Idel()
{
    Idle();
    scheduleEvery(&Pig::Idle, 2 * stepTime);
    scheduleEvery(&Pig::Idle_EB, 6 * stepTime);
}

void Pig::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {trunk_, head_}) || frontLeg1_->busy())
        return;
    audio().stopAllEffects();
    unschedule(&Pig::Idle);
    unschedule(&Pig::Idle_EB);
    // Comes before Sound_Call because its runAlone on frontLeg1_ would wipe out a delay that a
    // voice method had already put there.
    Tap();
    Sound_Call();
    reschedule(&Pig::Call_Idel, 2 * halfTap);
}

void Pig::Tap()
{
    mouth_->run(sequence(ImageChange::create("Pig_mouth_happy.png"), softPulse({1.01f, 1}, halfTap),
                         ImageChange::create("Pig_mouth.png")));
    // The blink schedule is stopped by now, so the blink is started by hand.
    Idle_EB();
    // runAlone clears what the idle left on the tail, then run adds the pulse beside the swing; in
    // the other order the pulse would be lost. The head and the brows below follow the same
    // pattern.
    tail_->runAlone(repeat(2, swing(-10, 0.2f)));
    tail_->run(softPulse({0.85f, 1}, halfTap));
    leftEar_->runAlone(swing(12, halfTap));
    rightEar_->runAlone(swing(-12, halfTap));
    for (Sprite* leg : {frontLeg2_, frontLeg1_})
        leg->runAlone(softSwing(15, halfTap));
    backLeg2_->runAlone(softSwing(-10, halfTap));
    backLeg1_->runAlone(softSwing(-15, halfTap));

    head_->setAnchor({0.7f, 0});
    head_->runAlone(swing(-5, halfTap));
    head_->run(softShift(restPositions_[head_], {8, -5}, halfTap));
    trunk_->runAlone(softPulse({1, 1.02f}, halfTap));
    // The brows mirror each other: the left turns by 15 degrees and shifts by 8, the right by -15
    // and -8.
    leftBrow_->runAlone(swing(15, halfTap));
    leftBrow_->run(softShift(restPositions_[leftBrow_], {8, -5}, halfTap));
    rightBrow_->runAlone(swing(-15, halfTap));
    rightBrow_->run(softShift(restPositions_[rightBrow_], {-8, -5}, halfTap));
    whole_->run(jumpTo(restPositions_[whole_], 200, 1, 2 * halfTap));
}

void Pig::AnimalSoundSFX()
{
    voice_.cry();
    // The leg doesn't move here: the delay keeps it busy, so taps are dropped for 2 s.
    frontLeg1_->run(delay(2));
}

void Pig::AnimalProperty()
{
    voice_.sayFact();
    frontLeg1_->run(delay(3));
}

} // namespace pellowen
