/*
 * Runs the dragon on three repeating timers, for body, blink and mouth, with trunk_ and head_ both
 * inside whole_. A tap stops the body and mouth timers, returns the moving parts to their recorded
 * state and plays a flutter; Call_Idel then sets the timers up again. Touch is never switched off:
 * an action running on whole_ is what refuses a new tap, so the voice methods put their waiting
 * time there.
 */
#include "Dragon.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;

// Turns and stretches a wing over the same time. The two wings get opposite angles and widths on
// either side of 1, such as 3 with 0.9 and -3 with 1.1.
Action flap(float degrees, float width, float half)
{
    return together(swing(degrees, half), pulse({width, 1}, half));
}

/// Keeps a pose through the top of the hop.
Action hold(Action there, Action back)
{
    // With 0.3 s moves on both sides of the pause this takes 1.2 s, as long as the rise and fall
    // of whole_. The pose is held from 0.3 to 0.9 s, around the top at 0.6 s.
    return sequence(std::move(there), delay(0.6f), std::move(back));
}

} // namespace

void Dragon::init()
{
    whole_ = addGroup(this, {0, 0}, {.z = 2});
    trunk_ = addBox(whole_, {330, 360}, {195, 86}, {.z = 2});
    head_ = addBox(whole_, {320, 290}, {464, 348}, {.z = 3});
    Layer* eye = addGroup(head_, {0, 0}, {.z = 2});
    addShadow(this, {388, 120}, {.z = -1});

    addPart(trunk_, "Dragon_redpart_body.png", {187, 278}, {.z = 1});
    rightHand_ = addPart(trunk_, "Dragon_R_hand.png", {305, 244}, {.z = 1, .anchor = {0, 0.6f}});
    addPart(trunk_, "Dragon_L_leg_part1.png", {230, 211}, {.z = 1, .anchor = {0.4f, 0.95f}});
    leftLeg_ = addPart(trunk_, "Dragon_L_leg.png", {240, 112}, {.z = 1, .anchor = {0.4f, 1}});
    rightWing_ = addPart(trunk_, "Dragon_R_ear.png", {239, 306}, {.z = 1, .anchor = {0.95f, 0.05f}});
    addPart(trunk_, "Dragon_body.png", {189, 233}, {.z = 1});
    tail_ = addPart(trunk_, "Dragon_tail.png", {103, 173}, {.z = 1, .anchor = {1, 0.5f}});
    addPart(tail_, "Dragon_redpart_tail.png", {85, 94}, {.z = -1});
    addPart(trunk_, "Dragon_L_hand_part1.png", {239, 265}, {.z = 1, .anchor = {0.1f, 0.95f}});
    leftHand_ = addPart(trunk_, "Dragon_L_hand.png", {273, 220}, {.z = 1, .anchor = {0, 0.6f}});
    rightLeg_ = addPart(trunk_, "Dragon_R_leg.png", {143, 96}, {.z = 1, .anchor = {0.4f, 1}});
    addPart(trunk_, "Dragon_R_leg_part1.png", {160, 198}, {.z = 1, .anchor = {0.5f, 1}});
    leftWing_ = addPart(trunk_, "Dragon_L_ear.png", {224, 302}, {.z = 1, .anchor = {0.95f, 0.05f}});
    mouth_ = addPart(head_, "Dragon_Mouth.png", {62, 47}, {.z = 1, .anchor = {0.1f, 0.2f}});
    addPart(head_, "Dragon_redpart_face.png", {11, 184}, {.z = 1});
    addPart(head_, "Dragon_face.png", {155, 150}, {.z = 1});
    addPart(head_, "Dragon_nose.png", {281, 185}, {.z = 1});
    addPart(eye, "Dragon_eyebrow_L.png", {178, 204}, {.z = 1});
    addPart(eye, "Dragon_eye_whitepart.png", {175, 186}, {.z = 1});
    addPart(eye, "Dragon_eyeball_L.png", {171, 178}, {.z = 1});
    blink_ = addPart(eye, "Dragon_Eyeblink_Left.png", {176, 187}, {.z = 1, .hidden = true});
    restPositions_.record({whole_, trunk_, head_, leftLeg_, rightLeg_, leftWing_, rightWing_, tail_});

    Call_Idel();
    scheduleOnce(&Dragon::Set_touch, firstTouchDelay(3, 0));
}

void Dragon::Call_Idel()
{
    // With a step of 0.5 s the body moves every second, the eye blinks every 3 s and the mouth
    // moves every 4 s.
    scheduleEvery(&Dragon::Idle, 2 * stepTime);
    scheduleEvery(&Dragon::Idle_EB, 6 * stepTime);
    scheduleEvery(&Dragon::Mouth_open, 8 * stepTime);
}

void Dragon::Idle()
{
    // Nods and breathing pivot on this point, which is (32, 58) in the 320 by 290 box.
    head_->setAnchor({0.1f, 0.2f});
    for (Layer* box : {trunk_, head_})
        box->run(softPulse({1, 1.01f}, stepTime));
    head_->run(swing(-2, stepTime));
    rightWing_->run(flap(3, 0.9f, stepTime));
    leftWing_->run(flap(-3, 1.1f, stepTime));
    tail_->run(swing(-3, stepTime));
}

void Dragon::Idle_EB()
{
    blink_->run(flash(0.2f));
}

void Dragon::Mouth_open()
{
    mouth_->run(swing(10, stepTime));
}

void Dragon::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_, head_}) || whole_->busy())
        return;
    audio().stopAllEffects();
    // Left running, these timers would add idle swings to the parts that Tap is posing.
    unschedule(&Dragon::Idle);
    unschedule(&Dragon::Mouth_open);
    Tap();
    Sound_Call();
    reschedule(&Dragon::Call_Idel, 1);
}

void Dragon::Tap()
{
    // The list type is spelled out because it mixes Layer and Sprite pointers, from which no
    // common type can be deduced. The reset comes before any new action, so the flutter starts
    // from the rest pose.
    for (Node* part : std::initializer_list<Node*>{trunk_, head_, rightWing_, leftWing_, tail_})
        restPositions_.reset(part);

    rightWing_->run(repeat(4, flap(5, 0.9f, 0.15f)));
    leftWing_->run(repeat(4, flap(-5, 1.1f, 0.15f)));
    for (Sprite* limb : {leftHand_, rightHand_, rightLeg_, leftLeg_})
        limb->run(hold(rotateTo(-10, 0.3f), rotateTo(0, 0.3f)));
    head_->setAnchor({0.1f, 0.2f});
    trunk_->run(hold(scaleTo({1, 1.01f}, 0.3f), sineOut(scaleTo(1, 0.3f))));
    head_->run(hold(scaleTo({1, 1.02f}, 0.3f), sineOut(scaleTo(1, 0.3f))));
    head_->run(hold(rotateTo(-3, 0.3f), rotateTo(0, 0.3f)));
    tail_->run(repeat(4, swing(-4, 0.15f)));
    // The legs are not reset above, since both moves aim at places worked out from the recorded
    // ones: the left leg goes from (240, 112) to (237, 113) and back.
    for (auto [leg, offset] : {std::pair{rightLeg_, Vec2{-3, 0}}, {leftLeg_, {-3, 1}}})
        leg->run(hold(moveTo(restPositions_[leg] + offset, 0.3f), moveTo(restPositions_[leg], 0.3f)));
    const Vec2 ground = restPositions_[whole_];
    // Besides lifting trunk and head together, this keeps whole_ busy for 1.2 s. The shadow
    // belongs to the layer and stays on the ground.
    whole_->run(sequence(moveTo(ground + Vec2{0, 150}, 0.6f), moveTo(ground, 0.6f)));
}

void Dragon::AnimalSoundSFX()
{
    voice_.cry();
    // Runs beside the flutter, not after it, so taps are refused for 1.5 s from the tap; the other
    // two methods make that 2 and 3 s.
    whole_->run(delay(1.5f));
}

void Dragon::AnimalNameVocal()
{
    voice_.sayName();
    whole_->run(delay(2));
}

void Dragon::AnimalProperty()
{
    voice_.sayFact();
    whole_->run(delay(3));
}

} // namespace pellowen
