/*
 * Animates the woodpecker with short timed beats instead of endless loops, and answers a tap with
 * two hops and a chattering beak. Call_Idel sets up the beats; a tap drops the bobbing one and
 * books Call_Idel again for 1 second later. touchBegan switches touches off, and the voice
 * handlers are what switch them on again, so each handler must schedule Set_touch.
 */
#include "Woodpeaker.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.4f;

// Takes 0.2 + 0.2 + 0.2 = 0.6 seconds and ends at scale 1 and rotation 0, the leg's rest pose.
Action bend(float degrees)
{
    return sequence(together(scaleTo({0.9f, 1}, 0.2f), rotateTo(degrees, 0.2f)), delay(0.2f),
                    together(scaleTo(1, 0.2f), rotateTo(0, 0.2f)));
}

} // namespace

void Woodpeaker::init()
{
    addShadow(this, {443, 126});
    whole_ = addGroup(this, {0, 0}, {.z = 2});
    trunk_ = addBox(whole_, {430, 300}, {235, 143}, {.z = 2});
    head_ = addBox(whole_, {335, 160}, {215, 435}, {.z = 3});

    tail_ = addPart(trunk_, "Woodpeaker_tail.png", {262, 90}, {.z = 1, .anchor = {0, 0.25f}});
    body_ = addPart(trunk_, "Woodpeaker_body1.png", {194, 50}, {.z = 2, .anchor = {0.5f, 0.1f}});
    wing_ = addPart(trunk_, "Woodpeaker_wing.png", {147, 227}, {.z = 2, .anchor = {0.1f, 0.9f}});
    openBeak_ = addPart(head_, "Woodpeaker_beaker.png", {90, 59});
    closedBeak_ = addPart(head_, "Woodpeaker_beaker_close.png", {99, 37}, {.hidden = true});
    addPart(head_, "Woodpeaker_eye_whitepart.png", {160, 108});
    eye_ = addPart(head_, "Woodpeaker_eyeball.png", {161, 104});
    blink_ = addPart(head_, "Woodpeaker_eyeBlink.png", {160, 108}, {.hidden = true});
    leftLeg_ = addPart(whole_, "Woodpeaker_L_leg.png", {518, 179}, {.z = 3, .anchor = {0.2f, 1}});
    rightLeg_ = addPart(whole_, "Woodpeaker_R_leg.png", {355, 172}, {.z = 1, .anchor = {0.65f, 1}});
    restPositions_.record({whole_, head_, body_});

    Call_Idel();
    scheduleOnce(&Woodpeaker::Set_touch, firstTouchDelay(2.5f, 0));
}

void Woodpeaker::Call_Idel()
{
    // The bob comes every 0.8 seconds and the blink every 2.4, so there is one blink to three
    // bobs.
    scheduleEvery(&Woodpeaker::Idle, 2 * stepTime);
    scheduleEvery(&Woodpeaker::Idle_EB, 6 * stepTime);
}

void Woodpeaker::Idle()
{
    voice_.stopCry();
    for (Layer* box : {head_, trunk_})
        box->setAnchor({0.5f, 0});
    bob(stepTime);
    // Wing and tail strokes take half the bob's time but run twice, so they fill the same beat.
    wing_->run(repeat(2, swing(-5, stepTime / 2)));
    tail_->run(repeat(2, swing(10, stepTime / 2)));
}

void Woodpeaker::Idle_EB()
{
    voice_.stopCry();
    blink_->run(flash(0.2f));
}

// Both shifts are given the recorded rest position, which ties them to a fixed spot rather than to
// wherever an earlier bob left the part. Idle passes 0.4 and Tap 0.2, which doubles the pace.
void Woodpeaker::bob(float half)
{
    head_->run(together(swing(-3, half), softShift(restPositions_[head_], {1, -5}, half)));
    body_->run(together(swing(-1, half), softShift(restPositions_[body_], {1, -2}, half)));
}

void Woodpeaker::touchBegan(Vec2 touch)
{
    // The legs move only in Tap, so a busy right leg means a hop is under way. Head, body, wing
    // and tail also move while idling and couldn't tell the two apart.
    if (!hits(toLocal(touch), {trunk_, head_}) || rightLeg_->busy())
        return;
    unschedule(&Woodpeaker::Idle);
    Tap();
    setTouchEnabled(false);
    reschedule(&Woodpeaker::Call_Idel, 1);
    audio().stopAllEffects();
    Sound_Call();
}

void Woodpeaker::Tap()
{
    // The beaks trade places on a shared 0.2-second cycle: at 0.1 the open one hides as the closed
    // one appears, and at 0.2 they swap back. Changing one delay alone would show both or neither.
    openBeak_->runAlone(repeat(3, delay(0.1f), hide(), delay(0.1f), show()));
    closedBeak_->runAlone(repeat(3, delay(0.1f), flash(0.1f)));
    wing_->runAlone(repeat(2, swing(-30, 0.2f)));
    tail_->runAlone(repeat(3, rotateTo(8, 0.1f), rotateTo(0, 0.2f)));
    const Vec2 perch = restPositions_[whole_];
    // Both hops land on the recorded perch and together last 1 second, which is when touchBegan
    // has Call_Idel resume.
    whole_->run(sequence(jumpTo(perch, 100, 1, 0.5f), jumpTo(perch, 200, 1, 0.5f)));
    leftLeg_->runAlone(bend(-20));
    rightLeg_->runAlone(bend(20));
    eye_->run(softPulse({1.15f, 1.15f}, 0.2f));
    bob(0.2f);
    for (Sprite* beak : {openBeak_, closedBeak_})
        beak->run(softPulse({1, 1.15f}, 0.2f));
}

void Woodpeaker::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Woodpeaker::Set_touch, 2.5f);
}

void Woodpeaker::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Woodpeaker::Set_touch, 2.5f);
}

void Woodpeaker::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Woodpeaker::Set_touch, 4.5f);
}

} // namespace pellowen
