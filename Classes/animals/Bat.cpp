/*
 * Assembles a bat from sprites and switches it between idling on repeating timers and a short
 * flight after a tap. A tap cancels both idle timers, starts the flight and a sound, turns touch
 * off and books the idle timers to start again after 3 seconds. Touch comes back separately, 5
 * seconds after one of the voice methods has run. whole_ carries trunk_ and head_, so moving it
 * moves the entire body but not the shadow, which hangs on the layer itself.
 */
#include "Bat.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.3f;

/// Turns and narrows a limb, then spreads it again.
Action fold(float degrees, float width, float turnTime = stepTime, float narrowTime = stepTime)
{
    // Turning and narrowing run side by side, so the slower one sets the length of each half:
    // fold(8, 0.95f, 0.2f) keeps the default 0.3-second narrowing and lasts 0.6 seconds in all.
    return sequence(together(rotateTo(degrees, turnTime), scaleTo({width, 1}, narrowTime)),
                    together(rotateTo(0, turnTime), scaleTo(1, narrowTime)));
}

} // namespace

void Bat::init()
{
    addShadow(this, {658, 69}, {.scale = 0.8f});
    whole_ = addGroup(this, {200, -50}, {.z = 2});
    whole_->setScale(0.8f);
    trunk_ = addBox(whole_, {570, 350}, {153, 25}, {.z = 2});
    head_ = addBox(whole_, {240, 200}, {265, 176}, {.z = 3});

    leftWing_ = addPart(trunk_, "Bat_L_wing.png", {272, 133}, {.z = 2, .anchor = {1, 0.4f}});
    rightWing_ = addPart(trunk_, "Bat_R_wing.png", {267, 155}, {.z = 2, .anchor = {0, 0.25f}});
    leftHand_ = addPart(trunk_, "Bat_L_hand.png", {227, 157}, {.z = 3, .anchor = {1, 0.4f}});
    rightHand_ = addPart(trunk_, "Bat_R_hand.png", {318, 164}, {.z = 3, .anchor = {0.2f, 0.2f}});
    addPart(trunk_, "Bat_body.png", {275, 71}, {.z = 3, .anchor = {0.5f, 0.1f}});
    leftEar_ = addPart(head_, "Bat_L_ear.png", {93, 98}, {.z = 1, .anchor = {1, 0.5f}});
    rightEar_ = addPart(head_, "Bat_R_ear.png", {166, 105}, {.z = 1, .anchor = {0.2f, 0.2f}});
    addPart(head_, "Bat_face.png", {142, 65}, {.z = 1});
    addPart(head_, "Bat_eye_whitepart_L.png", {164, 73}, {.z = 1});
    addPart(head_, "Bat_eye_whitepart_R.png", {100, 56}, {.z = 1});
    addPart(head_, "Bat_eyeball_L.png", {164, 77}, {.z = 1});
    addPart(head_, "Bat_eyeball_R.png", {100, 58}, {.z = 1});
    rightBlink_ =
        addPart(head_, "Eyeblink_Right.png", {165, 75}, {.z = 1, .scale = Vec2(1.02f), .hidden = true});
    leftBlink_ = addPart(head_, "Eyeblink_Left.png", {100, 57}, {.z = 1, .hidden = true});
    rightLeg_ = addPart(whole_, "Bat_R_leg.png", {440, 92}, {.z = 1, .anchor = {0, 0.55f}});
    leftLeg_ = addPart(whole_, "Bat_L_leg.png", {439, 105}, {.z = 1, .anchor = {1, 0.95f}});
    restPositions_.record({whole_});

    Call_Idel();
    scheduleOnce(&Bat::Set_touch, firstTouchDelay(2.5f, 0));
}

void Bat::Call_Idel()
{
    // One Idle pass takes two steps of 0.3 seconds, so a 0.6-second timer starts the next as the
    // last one ends; the blink comes at every third pass.
    scheduleEvery(&Bat::Idle, 2 * stepTime);
    scheduleEvery(&Bat::Idle_EB, 6 * stepTime);
}

void Bat::Idle()
{
    voice_.stopCry();
    whole_->run(softShift(restPositions_[whole_], {2, 2}, stepTime));
    // Returns to 0.8, the scale set in init, not to 1.
    whole_->run(sequence(scaleTo(0.8005f, stepTime), sineOut(scaleTo(0.8f, stepTime))));
    rightLeg_->run(fold(10, 0.9f));
    leftLeg_->run(fold(-10, 0.9f));
    rightHand_->run(fold(-8, 0.95f));
    leftHand_->run(fold(8, 0.95f));
    rightEar_->run(fold(10, 0.95f));
    leftEar_->run(fold(-10, 0.95f));
    rightWing_->run(fold(5, 0.9f));
    leftWing_->run(fold(-5, 0.9f));
}

void Bat::Idle_EB()
{
    voice_.stopCry();
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(flash(0.2f));
}

void Bat::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {trunk_}) || head_->busy())
        return;
    unschedule(&Bat::Idle);
    unschedule(&Bat::Idle_EB);
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
    reschedule(&Bat::Call_Idel, 3);
}

void Bat::Tap()
{
    for (Sprite* leg : {rightLeg_, leftLeg_})
        leg->stopActions();
    head_->setAnchor({0.7f, 0});
    head_->runAlone(repeat(4, swing(-7, 0.2f), swing(10, 0.2f)));
    // The climb is relative but the descent aims at the recorded rest point, so a tap in the
    // middle of an idle shift leaves no drift. Two rounds of 1.6 seconds make 3.2.
    whole_->runAlone(repeat(2, moveBy({0, 450}, 0.8f), moveTo(restPositions_[whole_], 0.8f)));
    rightWing_->runAlone(repeat(16, fold(5, 0.7f, 0.1f, 0.1f)));
    leftWing_->runAlone(repeat(16, fold(-5, 0.7f, 0.1f, 0.1f)));
    rightHand_->runAlone(repeat(4, fold(8, 0.95f, 0.2f)));
    leftHand_->runAlone(repeat(4, fold(-8, 0.95f, 0.2f)));
}

void Bat::AnimalSoundSFX()
{
    // The loop gets no end here; stopCry in Idle or Idle_EB silences it once idling resumes.
    voice_.loopCry();
    scheduleOnce(&Bat::Set_touch, 5);
}

void Bat::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Bat::Set_touch, 5);
}

void Bat::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Bat::Set_touch, 5);
}

} // namespace pellowen
