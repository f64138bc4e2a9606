/*
 * Poses a cat and moves it between idling and a 2.5 s stretch, with standStill as the common
 * reset. Idle, Idle_EB and Tap call it first and then add their actions with run, so nothing piles
 * up on the parts it covers. It also clears the timers, so a timer that is meant to last must be
 * set after it. Touch is not switched off during a tap; instead touchBegan refuses taps while
 * leftEye_ is busy.
 */
#include "Cat.h"

namespace pellowen {
namespace {

constexpr Vec2 leftBrowRest{85, 183};
constexpr Vec2 rightBrowRest{187, 234};

Action hold(Action there, Action back)
{
    // With the 0.5 s moves that Tap uses, this makes 0.5 + 1.5 + 0.5 = 2.5 s, the delay after
    // which Tap schedules Idle.
    return sequence(std::move(there), delay(1.5f), std::move(back));
}

Action tilt(float degrees)
{
    return hold(rotateTo(degrees, 0.5f), rotateTo(0, 0.5f));
}

} // namespace

void Cat::init()
{
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* head = addGroup(whole_, {0, 0}, {.z = 1});

    addShadow(this, {536, 206}, {.z = -1, .scale = 1.3f});
    leftBehindLeg_ = addPart(whole_, "Cat_Behind_Leg_L.png", {482, 335}, {.anchor = {0.52f, 0.8f}});
    rightBehindLeg_ = addPart(whole_, "Cat_Behind_Leg_R.png", {693, 326}, {.anchor = {0.45f, 0.8f}});
    body_ = addPart(whole_, "Cat_Body.png", {539, 360});
    tail_ = addPart(body_, "Cat_Tail.png", {73, 152}, {.z = -1, .anchor = {1, 0.3f}});
    face_ = addPart(head, "Cat_Face.png", {652, 392}, {.anchor = {0.1f, 0}});
    addPart(face_, "Cat_Eye_White_L.png", {113, 142});
    addPart(face_, "Cat_Eye_White_R.png", {203, 185});
    leftEar_ = addPart(face_, "Cat_Ear_L.png", {45, 131}, {.anchor = {0.8f, 0.3f}});
    rightEar_ = addPart(face_, "Cat_Ear_R.png", {145, 232}, {.z = -1, .anchor = {0.2f, 0.3f}});
    leftBrow_ = addPart(face_, "Cat_Eye_brow_L.png", leftBrowRest);
    rightBrow_ = addPart(face_, "Cat_Eye_brow_R.png", rightBrowRest);
    Sprite* muzzle = addPart(face_, "Cat_Mouth_upper.png", {205, 77});
    addPart(muzzle, "Cat_Mouth.png", {78, 57});
    addPart(muzzle, "Cat_Nose.png", {61, 103});
    leftEye_ = addPart(face_, "Cat_Eye_ball_L.png", {113, 152});
    rightEye_ = addPart(face_, "Cat_Eye_ball_R.png", {200, 193});
    leftFrontLeg_ = addPart(whole_, "Cat_Front_Leg_L.png", {394, 313}, {.anchor = {0.55f, 0.8f}});
    rightFrontLeg_ = addPart(whole_, "Cat_Front_Leg_R.png", {604, 318}, {.anchor = {0.52f, 0.8f}});
    leftBlink_ = addPart(face_, "Cat_Eyeblink_Left.png", {113, 142}, {.hidden = true});
    rightBlink_ = addPart(face_, "Cat_Eyeblink_Right.png", {203, 185}, {.hidden = true});

    Idle_EB();
    // Idle_EB clears the timers through standStill, so scheduling Set_touch before it would lose
    // the call.
    scheduleOnce(&Cat::Set_touch, firstTouchDelay(3, 0));
}

void Cat::standStill()
{
    unscheduleAll();
    whole_->stopActions();
    // The lids are not in this list, so the blink begun in init goes on through taps and later
    // idling.
    for (Sprite* part : {body_, face_, rightBehindLeg_, tail_, leftEar_, rightEar_, leftFrontLeg_, leftEye_,
                         rightEye_, leftBrow_, rightBrow_})
        part->stopActions();
}

void Cat::sway(float breath)
{
    // Expects standStill to have run: these endless loops are added with run and would stack on
    // top of old ones.
    face_->run(forever(swing(10, 0.6f)));
    leftEar_->run(forever(swing(-12, 0.6f)));
    for (Sprite* part : {rightEar_, tail_})
        part->run(forever(swing(8, 0.6f)));
    whole_->run(forever(together(moveTo({0, 3}, 0.8f), scaleTo(breath, 0.8f)),
                        together(moveTo({0, 0}, 0.8f), scaleTo(1, 0.8f))));
}

void Cat::Idle()
{
    standStill();
    sway(1.01f);
    leftBrow_->run(forever(moveTo({80, 193}, 0.6f), moveTo(leftBrowRest, 0.6f)));
    rightBrow_->run(forever(moveTo({180, 244}, 0.6f), moveTo(rightBrowRest, 0.6f)));
}

void Cat::Idle_EB()
{
    standStill();
    sway(1.02f);
    // The brow dips for 0.2 s after a wait of 1.5 s, the same rhythm as the lids below, so that
    // brow and lid move together.
    leftBrow_->run(forever(delay(1.5f), place({90, 173}), delay(0.2f), place(leftBrowRest)));
    rightBrow_->run(forever(delay(1.5f), place({194, 224}), delay(0.2f), place(rightBrowRest)));
    // Only init leads here. A second call would add another blink to lids that standStill does not
    // stop.
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(forever(delay(1.5f), flash(0.2f)));
}

void Cat::touchBegan(Vec2 touch)
{
    if (!landsOn(touch,
                 {body_, face_, tail_, leftFrontLeg_, rightFrontLeg_, leftBehindLeg_, rightBehindLeg_}) ||
        leftEye_->busy())
        return;
    audio().stopAllEffects();
    // Tap goes before Sound_Call because its standStill would stop the wait that AnimalProperty
    // puts on leftEye_.
    Tap();
    Sound_Call();
}

void Cat::Tap()
{
    standStill();
    body_->run(tilt(10));
    face_->run(tilt(20));
    rightBehindLeg_->run(tilt(-30));
    tail_->run(repeat(4, swing(18, 0.2f)));
    leftEar_->run(repeat(4, swing(-12, 0.2f)));
    rightEar_->run(repeat(4, swing(8, 0.2f)));
    // The move back ends at the position given in init, so the two have to be changed together.
    // The same holds for the eyes below.
    leftFrontLeg_->run(together(tilt(10), hold(moveTo({386, 340}, 0.5f), moveTo({394, 313}, 0.5f))));
    leftEye_->run(hold(moveTo({113, 142}, 0.5f), moveTo({113, 152}, 0.5f)));
    rightEye_->run(hold(moveTo({200, 183}, 0.5f), moveTo({200, 193}, 0.5f)));
    scheduleOnce(&Cat::Idle, 2.5f);
}

void Cat::AnimalProperty()
{
    voice_.sayFact();
    // This wait moves nothing. It runs beside the 2.5 s eye movement and keeps leftEye_ busy, and
    // so taps refused, for 3 s.
    leftEye_->run(delay(3));
}

} // namespace pellowen
