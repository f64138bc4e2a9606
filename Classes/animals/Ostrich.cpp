/*
 * Builds the puppet as a tree under trunk_, then idles from a repeating timer until a tap. The tap
 * runs an empty 2.5-second delay on the layer, which makes busy() true, so that Idle skips its
 * turns and touchBegan refuses more taps. The recorded parts are reset before Tap starts its own
 * motion.
 */
#include "Ostrich.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float beat = stepTime / 3;

} // namespace

void Ostrich::init()
{
    trunk_ = addBox(this, {382, 598}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {200, 140}, {35, 458}, {.z = 1, .anchor = {0.45f, 0}});

    // Hangs from the layer and not from trunk_, so it stays on the ground while the trunk rises.
    addShadow(this, {184, 34}, {.z = -1, .scale = 0.8f});
    addPart(trunk_, "Ostrich_back_wing_1.png", {293, 288}, {.anchor = {0.4f, 0.6f}});
    tail_ = addPart(trunk_, "Ostrich_back_wing_2.png", {300, 279}, {.anchor = {0.2f, 0.8f}});
    leftWing_ = addPart(trunk_, "Ostrich_wing_2_L.png", {111, 331}, {.anchor = {0.9f, 0.35f}});
    addPart(leftWing_, "Ostrich_wing_1_L.png", {89, 103});
    hindThigh_ = addPart(trunk_, "Ostrich_behind_uper_leg.png", {176, 256}, {.anchor = {0.4f, 0.9f}});
    addPart(hindThigh_, "Ostrich_behind_lower_leg.png", {81, 32}, {.anchor = {0.95f, 0.95f}});
    addPart(hindThigh_, "Ostrich_behind_leg.png", {33, -47}, {.anchor = {0.95f, 0.95f}});
    addPart(trunk_, "Ostrich_body.png", {295, 288}, {.anchor = {1, 0.45f}});
    frontThigh_ = addPart(trunk_, "Ostrich_front_uper_leg.png", {214, 266}, {.anchor = {0.25f, 0.95f}});
    addPart(frontThigh_, "Ostrich_front_lower_leg.png", {99, 31}, {.anchor = {0.95f, 0.95f}});
    addPart(frontThigh_, "Ostrich_front_leg.png", {59, -54}, {.anchor = {0.95f, 0.95f}});
    skirt_ = addPart(trunk_, "Ostrich_bottom_wing.png", {230, 276}, {.anchor = {0.5f, 1}});
    addPart(trunk_, "Ostrich_nack.png", {127, 321}, {.anchor = {0.6f, 0.1f}});
    addPart(trunk_, "Ostrich_neck_bottom.png", {132, 320});
    rightWing_ = addPart(trunk_, "Ostrich_wing_2_R.png", {202, 292}, {.anchor = {-0.1f, 0.1f}});
    addPart(rightWing_, "Ostrich_wing_1_R.png", {-33, 45}, {.anchor = {0, 0.2f}});
    addPart(head_, "Ostrich_eye_white_L.png", {48, 84});
    addPart(head_, "Ostrich_eye_white_R.png", {102, 82});
    leftEye_ = addPart(head_, "Ostrich_eye_BALL_L.png", {50, 76});
    rightEye_ = addPart(head_, "Ostrich_eye_BALL_R.png", {106, 77});
    leftBlink_ = addPart(head_, "Ostrich_eye_close_L.png", {49, 85}, {.hidden = true});
    rightBlink_ = addPart(head_, "Ostrich_eye_close_R.png", {102, 84}, {.hidden = true});
    addPart(head_, "Ostrich_face.png", {122, 31}, {.anchor = {0.65f, 0.3f}});
    addPart(head_, "Ostrich_chick_L.png", {48, 52});
    addPart(head_, "Ostrich_chick_R.png", {110, 49});
    beak_ = addPart(head_, "Ostrich_mouth.png", {83, 50}, {.anchor = {0.55f, 0.8f}});
    // Comes after the last addPart, so that no part is missing from the record, and before the
    // timer that moves them. Tap looks up trunk_ itself in it.
    restPositions_.recordTree(trunk_);

    scheduleEvery(&Ostrich::Idle, 1.25f);
    scheduleOnce(&Ostrich::Set_touch, firstTouchDelay(3, 0));
}

void Ostrich::Idle()
{
    if (busy())
        return;
    // A hit goes to Idle_EB, which calls straight back here for a fresh draw. The motion below
    // starts once a draw misses, and each hit before that adds a blink.
    if (oneInThree())
        return Idle_EB();

    trunk_->run(pulse({1, 1.02f}, stepTime));
    head_->run(sequence(rock(-2, 2, 2 * beat), sineOut(rotateTo(0, stepTime))));
    for (Sprite* eye : {leftEye_, rightEye_})
        eye->run(pulse(1.05f, stepTime));
    for (Sprite* wing : {rightWing_, leftWing_})
        wing->run(softSwing(10, stepTime));
    for (Sprite* plumes : {tail_, skirt_})
        plumes->run(softSwing(5, stepTime));
}

void Ostrich::Idle_EB()
{
    Idle();
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(sequence(delay(stepTime / 2), flash(0.2f)));
}

void Ostrich::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    run(delay(2.5f));
    // Has to come before Sound_Call, or it could silence the line that has just begun.
    audio().stopAllEffects();
    restPositions_.resetAll();
    // A blink cut off in mid-flash could otherwise stay visible during the flight.
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->setVisible(false);
    Sound_Call();
    Tap();
}

void Ostrich::Tap()
{
    head_->run(repeat(3, swing(-5, beat)));
    for (Sprite* wing : {rightWing_, leftWing_})
        wing->run(repeat(3, softSwing(30, beat)));
    for (Sprite* plumes : {tail_, skirt_})
        plumes->run(repeat(3, softSwing(20, beat)));
    // Six steps of 20 lift the trunk by 120 in 6 x 0.5 / 3 = 1 second, and one more beat drops it.
    // The drop aims at the recorded rest and not at 120 down, so small errors in the rise cannot
    // leave it off the ground.
    trunk_->run(sequence(repeat(6, moveBy({0, 20}, beat)), moveTo(restPositions_[trunk_], beat),
                         pulse({1, 0.98f}, 0.1f)));
    for (Sprite* thigh : {hindThigh_, frontThigh_})
        thigh->run(repeat(3, softSwing(5, beat)));
    // Each round ends on the picture that init gave the beak, so it looks as before when the
    // repeats stop.
    beak_->run(repeat(4, animate({"Ostrich_mouth - Copy.png", "Ostrich_mouth.png"}, stepTime / 4)));
}

} // namespace pellowen
