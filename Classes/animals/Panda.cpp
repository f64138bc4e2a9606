/*
 * Builds the puppet from nested boxes, so that moving a parent carries its parts along, and then
 * runs two repeating idles on it. A tap stops the body idle, plays Tap and arranges for Call_Idel
 * to bring the idles back. The shared state is restPositions_: init records it once the parts
 * exist, and later moves aim at those places, so offsets don't add up from tap to tap.
 */
#include "Panda.h"

#include "ImageChange.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float halfStep = stepTime / 2;

} // namespace

void Panda::init()
{
    setTouchEnabled(true);
    whole_ = addGroup(this, {0, -70}, {.z = 2});
    whole_->setScale(0.8f);
    trunk_ = addBox(whole_, {230, 330}, {366, 111}, {.z = 2, .anchor = {0.5f, 0}});
    head_ = addBox(whole_, {260, 280}, {354, 371}, {.z = 3, .anchor = {0.5f, 0}});
    features_ = addGroup(head_, {0, 0}, {.z = 2});

    leftLeg_ = addPart(whole_, "Panda_L_leg.png", {416, 185}, {.z = 1, .anchor = {0.7f, 0.9f}});
    rightLeg_ = addPart(whole_, "Panda_R_leg.png", {523, 169}, {.z = 1, .anchor = {0.1f, 0.8f}});
    addPart(trunk_, "Panda_body.png", {119, 8}, {.z = 1, .anchor = {0.5f, 0}});
    rightHand_ = addPart(trunk_, "Panda_R_hand.png", {126, 279}, {.z = 3, .anchor = {0, 0.9f}});
    leftHand_ = addPart(trunk_, "Panda_L_hand.png", {82, 282}, {.z = 3, .anchor = {1, 0.9f}});
    leftEar_ = addPart(head_, "Panda_L_ear.png", {30, 163}, {.z = 1, .anchor = {0.9f, 0.1f}});
    rightEar_ = addPart(head_, "Panda_R_ear.png", {213, 164}, {.z = 1, .anchor = {0.1f, 0.1f}});
    addPart(head_, "Panda_face.png", {126, 141}, {.z = 1});
    lips_ = addPart(features_, "Panda_Lips.png", {126, 59}, {.z = 1});
    nose_ = addPart(features_, "Panda_Nose.png", {126, 93}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(features_, "Panda_eyeball_L.png", {74, 142}, {.z = 1});
    addPart(features_, "Panda_eyeball_R.png", {170, 137}, {.z = 1});
    leftBlink_ = addPart(features_, "Panda_Eyeblink_Left.png", {72, 144}, {.z = 1, .hidden = true});
    rightBlink_ = addPart(features_, "Panda_Eyeblink_Right.png", {174, 141}, {.z = 1, .hidden = true});
    restPositions_.record({whole_, head_, features_, leftHand_, rightHand_, leftLeg_, rightLeg_});

    Call_Idel();
}

// Serves both init and the restart after a tap. Idle comes every 2 * 0.5 = 1 s, the blink every 3
// s.
void Panda::Call_Idel()
{
    scheduleEvery(&Panda::Idle, 2 * stepTime);
    scheduleEvery(&Panda::Idle_EB, 6 * stepTime);
}

void Panda::Idle()
{
    for (Layer* box : {trunk_, head_})
        box->run(softPulse({1, 1.01f}, stepTime));
    features_->run(softShift(restPositions_[features_], {0, -3}, stepTime));
    rightEar_->run(together(swing(5, stepTime), pulse(1, stepTime)));
    leftEar_->run(together(swing(-5, stepTime), pulse(1, stepTime)));
    nose_->run(pulse(1.01f, stepTime));
}

void Panda::Idle_EB()
{
    for (Sprite* blink : {rightBlink_, leftBlink_})
        blink->run(flash(0.2f));
}

void Panda::touchBegan(Vec2 touch)
{
    // leftHand_ moves in Tap alone, so a busy hand means that the last tap is still playing, and a
    // second one is dropped.
    if (!landsOn(touch, {trunk_}) || leftHand_->busy())
        return;
    unschedule(&Panda::Idle);
    Tap();
    reschedule(&Panda::Call_Idel, 0.8f);
}

void Panda::Tap()
{
    lips_->run(sequence(ImageChange::create("Panda_Lips_Happy.png"), delay(1),
                        ImageChange::create("Panda_Lips.png")));
    for (Sprite* part : {lips_, nose_})
        part->run(repeat(2, pulse(1.05f, halfStep)));
    head_->run(sequence(swing(-8, halfStep), swing(8, halfStep)));
    features_->run(softShift(restPositions_[features_], {0, -3}, stepTime));
    rightEar_->run(together(swing(8, stepTime), pulse({0.95f, 0.85f}, stepTime)));
    leftEar_->run(together(swing(-8, stepTime), pulse({0.95f, 0.85f}, stepTime)));
    trunk_->run(softPulse({1, 1.15f}, stepTime));
    // Goes up by 35 from wherever the head is, but comes down to the recorded place.
    head_->run(sequence(moveBy({0, 35}, stepTime), sineOut(moveTo(restPositions_[head_], stepTime))));

    // Swings a limb while moving it by lift and back in 2 * 0.5 = 1 s, as long as the jump below.
    // The left hand goes from y 282 to 262 and back.
    const auto fling = [this](Sprite* limb, float degrees, float lift) {
        const Vec2 rest = restPositions_[limb];
        limb->run(together(swing(degrees, stepTime),
                           sequence(moveTo(rest + Vec2{0, lift}, stepTime), moveTo(rest, stepTime))));
    };
    fling(leftHand_, 40, -20);
    fling(rightHand_, -40, -20);
    fling(leftLeg_, 35, 15);
    fling(rightLeg_, -35, 15);
    // whole_ moves in the layer's own units, so its 0.8 scale shrinks the limb moves inside it (20
    // becomes 16) but not this jump of 200.
    whole_->run(jumpTo(restPositions_[whole_], 200, 1, 1));
}

} // namespace pellowen
