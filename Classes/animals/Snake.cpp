/*
 * Builds the snake and animates it with two repeating ticks, one for the bobbing and one for the
 * blink. A tap takes the bobbing tick off the schedule, plays the tongue, tail and body reaction,
 * starts the next voice line and soon schedules both ticks again. The recorded rest positions are
 * shared by idle and tap, so both work from the same places. The group whole_ runs nothing but the
 * voice methods' empty delays, and its busy state is what rejects further taps.
 */
#include "Snake.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;

} // namespace

void Snake::init()
{
    addShadow(this, {413, 85}, {.scale = 1.35f});
    whole_ = addGroup(this, {0, 0}, {.z = 100});
    Layer* inner = addGroup(whole_, {0, 0}, {.z = 2});
    trunk_ = addBox(inner, {700, 300}, {73, 6}, {.z = 2});
    head_ = addBox(inner, {200, 170}, {61, 160}, {.z = 3});

    body_ = addPart(trunk_, "Snake_body.png", {82, 197}, {.z = 3, .anchor = {0.1f, 0.6f}});
    tail_ = addPart(body_, "Snake_tail.png", {604, 74}, {.z = 3, .anchor = {0.2f, 1}});
    addPart(head_, "Snake_face.png", {88, 84}, {.z = 1});
    addPart(head_, "Snake_Lips.png", {88, 40}, {.z = 1});
    tongue_ = addPart(head_, "Snake_mouth.png", {97, 61}, {.z = 1, .anchor = {1, 1}});
    nose_ = addPart(head_, "Snake_nose.png", {89, 73}, {.z = 1});
    leftWhite_ = addPart(head_, "Snake_eye_white_L.png", {63, 124}, {.z = 1});
    rightWhite_ = addPart(head_, "Snake_eye_white_R.png", {111, 123}, {.z = 1});
    leftEye_ = addPart(head_, "Snake_eyeball_L.png", {63, 120}, {.z = 1});
    rightEye_ = addPart(head_, "Snake_eyeball_R.png", {109, 121}, {.z = 1});
    leftBlink_ = addPart(head_, "Snake_Eyeblink_Left.png", {63, 123}, {.z = 1, .hidden = true});
    rightBlink_ = addPart(head_, "Snake_Eyeblink_Right.png", {110, 123}, {.z = 1, .hidden = true});
    // Holds the parts that get shifted or reset. The body is left out because it is only ever
    // scaled.
    restPositions_.record({head_, nose_, tongue_, leftEye_, rightEye_, leftWhite_, rightWhite_, tail_});

    Call_Idel();
    scheduleOnce(&Snake::Set_touch, firstTouchDelay(2.5f, 0));
}

// Bobs every 2 x 0.5 = 1 s and blinks every 6 x 0.5 = 3 s, so there is one blink to three bobs.
void Snake::Call_Idel()
{
    scheduleEvery(&Snake::Idle, 2 * stepTime);
    scheduleEvery(&Snake::Idle_EB, 6 * stepTime);
}

void Snake::Idle()
{
    voice_.stopCry();
    head_->setAnchor({0.4f, 0.1f});
    head_->run(pulse({1, 1.02f}, stepTime));
    // Shifts are given from the recorded rest position, not from wherever the part is now, so
    // repeated ticks do not add up to a drift.
    for (Sprite* part : {nose_, tongue_})
        part->run(softShift(restPositions_[part], {0, -5}, stepTime));
    for (Sprite* part : {leftEye_, rightEye_, leftWhite_, rightWhite_})
        part->run(softShift(restPositions_[part], {0, -3}, stepTime));
    body_->run(softPulse({1.03f, 1}, stepTime));
    tail_->run(swing(-12, stepTime));
    tail_->run(softShift(restPositions_[tail_], {-2, 3}, stepTime));
    tongue_->run(swing(-5, stepTime));
}

void Snake::Idle_EB()
{
    voice_.stopCry();
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->run(flash(0.2f));
}

void Snake::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {trunk_}) || whole_->busy())
        return;
    audio().stopAllEffects();
    // Keeps the next idle tick from laying its own shifts and swings over the reaction as it
    // starts; Call_Idel brings it back 0.8 s later.
    unschedule(&Snake::Idle);
    Tap();
    Sound_Call();
    reschedule(&Snake::Call_Idel, 0.8f);
}

void Snake::Tap()
{
    // A tap can land in the middle of a bob, so the face parts are put back before they react.
    for (Sprite* part : {nose_, leftEye_, rightEye_, leftWhite_, rightWhite_, tongue_})
        restPositions_.reset(part);
    // The tongue vanishes by scaling to 0 in 0.4 s, stays away for 0.2 s and springs back to full
    // size in 0.2 s.
    tongue_->run(sequence(scaleTo(0, 0.4f), delay(0.2f), bounceOut(scaleTo(1, 0.2f)), swing(-5, 0.2f),
                          swing(5, 0.2f)));
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->runAlone(flash(0.2f));
    tail_->runAlone(repeat(2, swing(12, 0.4f)));
    tail_->run(repeat(2, softShift(restPositions_[tail_], {3, 3}, 0.4f)));
    // The inner pair stretches the width, then the height, taking 2 x 0.8 = 1.6 s; 0.4 s more
    // settles the body at its natural size. Played twice, the wriggle lasts 4 s.
    body_->runAlone(
        repeat(2, repeat(2, scaleTo({1.05f, 1}, 0.4f), scaleTo({1, 1.05f}, 0.4f)), scaleTo(1, 0.4f)));
    restPositions_.reset(head_);
    head_->run(repeat(2, swing(7, 0.4f)));
}

// The delay sets how long taps are refused: 1.5 s for the cry, 2 s for the name, 3 s for the fact.
void Snake::AnimalSoundSFX()
{
    voice_.cry();
    whole_->run(delay(1.5f));
}

void Snake::AnimalNameVocal()
{
    voice_.sayName();
    whole_->run(delay(2));
}

void Snake::AnimalProperty()
{
    voice_.sayFact();
    whole_->run(delay(3));
}

} // namespace pellowen
