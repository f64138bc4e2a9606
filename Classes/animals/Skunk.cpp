/*
 * Builds the skunk and drives it from a repeating tick instead of endless loops. Each tick of Idle
 * plays one short round of motion, sometimes with a blink, unless the layer is busy. A tap takes
 * the tick off the schedule, puts the parts back at their recorded places and plays the hop, and
 * the voice methods later schedule method_call to start the tick again. Touch stays on after its
 * first delay; empty delays run on the layer itself act as the lock that both Idle and touchBegan
 * check.
 */
#include "Skunk.h"

namespace pellowen {
namespace {

// The beat for nearly all motion here: the idle tick comes every 2 x 0.5 = 1 s and the tap lock
// lasts 6 x 0.5 = 3 s.
constexpr float stepTime = 0.5f;
constexpr float halfStep = stepTime / 2;

/// Two swings on the way out and two on the way home.
Action shake(float outDegrees, float pause, float homeDegrees)
{
    return sequence(repeat(2, swing(outDegrees, halfStep)), delay(pause),
                    repeat(2, swing(homeDegrees, halfStep)));
}

} // namespace

void Skunk::init()
{
    trunk_ = addBox(this, {420, 560}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {350, 250}, {0, 388}, {.z = 1});

    addShadow(trunk_, {241, 28});
    addPart(head_, "Skunk_hair.png", {227, -82}, {.anchor = {0.55f, 0.1f}});
    addPart(head_, "Skunk_r-eye-w.png", {145, 15});
    addPart(head_, "Skunk__l-eye-w.png", {221, 9});
    leftEye_ = addPart(head_, "Skunk_e-eyeball.png", {145, 11});
    rightEye_ = addPart(head_, "Skunk_eyeball.png", {222, 4});
    leftBlink_ = addPart(head_, "Skunk_Eyeblink_Left.png", {145, 14}, {.hidden = true});
    rightBlink_ = addPart(head_, "Skunk_Eyeblink_Right.png", {221, 9}, {.hidden = true});
    tail_ = addPart(trunk_, "Skunk__tail.png", {312, 118}, {.anchor = {0.15f, 0}});
    addPart(trunk_, "Skunk_hand_L_2.png", {165, 283}, {.anchor = {1, 1}});
    leftLeg_ = addPart(trunk_, "Skunk_L-leg.png", {170, 136}, {.anchor = {0.5f, 0.9f}});
    addPart(trunk_, "Skunk_Body.png", {258, 51}, {.anchor = {0.65f, 0}});
    rightLeg_ = addPart(trunk_, "Skunk_Right-leg.png", {263, 119}, {.anchor = {0, 0.7f}});
    nearArm_ = addPart(trunk_, "Skunk_l-hand.png", {237, 268}, {.anchor = {0.45f, 0.8f}});
    farPaw_ = addPart(trunk_, "Skunk_hand_L_1.png", {104, 230}, {.anchor = {0.25f, 1}});
    // Must come after the parts are placed, as resetAll and the lookups in Tap return to these
    // positions.
    restPositions_.record({tail_, leftEye_, rightEye_, nearArm_, farPaw_, trunk_, head_});

    method_call();
    scheduleOnce(&Skunk::Set_touch, firstTouchDelay(2.5f, 0));
}

void Skunk::method_call()
{
    scheduleEvery(&Skunk::Idle, 2 * stepTime);
}

void Skunk::Idle()
{
    // Comes before the busy test so that the first tick after a looping cry silences it even while
    // the lock still holds.
    voice_.stopCry();
    if (busy())
        return;
    // Idle_EB calls Idle again before it blinks, which draws anew; the body motion therefore still
    // plays, once a draw fails.
    if (oneInThree())
        return Idle_EB();

    // Puts the pivot at the right edge and half the box height, 125 units, below the head, so the
    // swish carries the head sideways in an arc.
    head_->setAnchor({1, -0.5f});
    trunk_->run(pulse({1, 1.02f}, stepTime));
    tail_->run(swish(-5, stepTime));
    head_->run(swish(2, stepTime));
    for (Sprite* eye : {leftEye_, rightEye_})
        eye->run(pulse(1.05f, stepTime));
    farPaw_->run(softSwing(-5, stepTime));
    nearArm_->run(softSwing(5, stepTime));
}

void Skunk::Idle_EB()
{
    Idle();
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->run(sequence(delay(halfStep), flash(0.2f)));
}

void Skunk::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    audio().stopAllEffects();
    Sound_Call();
    // Holds the lock for 3 s; the voice methods' own delays of 2 or 3 s do not outlast it.
    run(delay(6 * stepTime));
    restPositions_.resetAll();
    // Idle stops the cry even when busy, so a tick left running would cut short a cry that
    // Sound_Call has just begun.
    unschedule(&Skunk::Idle);
    Tap();
}

void Skunk::Tap()
{
    // Mirrors the skunk for the outward hop. The zero-length scaleTo below turns it back after 1 +
    // 0.25 s, just before the hop home, and the whole trip ends at 2.45 s, inside the 3 s lock.
    trunk_->setScaleX(-1);
    tail_->run(shake(-25, stepTime, -25));
    head_->run(shake(5, stepTime, 5));
    const Vec2 headRest = restPositions_[head_];
    head_->run(
        sequence(moveTo(headRest - Vec2{15, 15}, halfStep), delay(4 * stepTime), moveTo(headRest, halfStep)));
    const Vec2 home = restPositions_[trunk_];
    trunk_->run(sequence(jumpTo(home + Vec2{200, 0}, 200, 2, 2 * stepTime), delay(halfStep), scaleTo(1, 0),
                         jumpTo(home, 200, 2, 2 * stepTime), delay(0.2f)));
    for (Sprite* leg : {leftLeg_, rightLeg_})
        leg->run(shake(10, halfStep, 10));
    farPaw_->run(shake(-10, halfStep, 10));
    nearArm_->run(shake(10, halfStep, -10));
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->run(repeat(3, delay(stepTime), flash(0.1f)));
}

// The cry loops until Idle stops it, so method_call has to be scheduled here or the sound would go
// on.
void Skunk::AnimalSoundSFX()
{
    voice_.loopCry();
    run(delay(2));
    scheduleOnce(&Skunk::method_call, 2);
}

void Skunk::AnimalNameVocal()
{
    voice_.sayName();
    run(delay(2));
    scheduleOnce(&Skunk::method_call, 2);
}

void Skunk::AnimalProperty()
{
    voice_.sayFact();
    run(delay(3));
    scheduleOnce(&Skunk::method_call, 3);
}

} // namespace pellowen
