/*
 * Drives the puppet from a repeating Idle that a tap takes off the schedule. touchBegan hands the
 * talking to Voice, a friend that can reach the private Animal methods; these schedule
 * method_call, which puts Idle back. A delay run on the layer itself serves as a timer: while it
 * lasts, Idle skips its moves and new taps are dropped.
 */
#include "Parrot.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;

Action flutter(float degrees)
{
    return repeat(2, swing(degrees, stepTime / 2));
}

} // namespace

void Parrot::init()
{
    addShadow(this, {211, 36}, {.scale = 0.9f});
    trunk_ = addBox(this, {420, 560}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {250, 180}, {0, 388}, {.z = 1, .anchor = {0.8f, 0.2f}});

    tail_ = addPart(trunk_, "Parrot_WingR.png", {227, 107}, {.anchor = {0, 0.4f}});
    leftLeg_ = addPart(trunk_, "Parrot__l-leg.png", {182, 111}, {.anchor = {0.72f, 1}});
    rightLeg_ = addPart(trunk_, "Parrot__R-leg.png", {215, 96}, {.anchor = {0.2f, 1}});
    hiddenWing_ = addPart(trunk_, "Parrot_Wing.png", {82, 358}, {.anchor = {0.4f, 1}});
    hiddenWing_->setOpacity(0);
    addPart(trunk_, "Parrot_Body.png", {143, 320});
    wing_ = addPart(trunk_, "Parrot_Wing.png", {216, 350}, {.anchor = {0.4f, 1}});
    eyeWhite_ = addPart(head_, "Parrot__eye-w-.png", {149, 125});
    eye_ = addPart(head_, "Parrot__eye-ball.png", {149, 113});
    blink_ = addPart(head_, "Parrot_Eyeblink.png", {149, 124}, {.hidden = true});
    lowerBeak_ = addPart(head_, "Parrot_Beak_Down_Part.png", {143, 80}, {.anchor = {0.95f, 0.95f}});
    upperBeak_ = addPart(head_, "Parrot_Beak_Up_Part.png", {143, 80}, {.anchor = {1, 0.45f}});
    restPositions_.record({trunk_, head_, tail_, lowerBeak_, upperBeak_, eye_});

    method_call();
    scheduleOnce(&Parrot::Set_touch, firstTouchDelay(2.5f, 0));
}

void Parrot::method_call()
{
    scheduleEvery(&Parrot::Idle, 2 * stepTime);
}

void Parrot::Idle()
{
    voice_.stopCry();
    if (busy())
        return;
    // Tap leaves the beak open at 25 and -20 degrees, and this closes it again.
    for (Sprite* beak : {lowerBeak_, upperBeak_})
        beak->setRotation(0);
    // Idle_EB calls Idle again before it blinks, so the blink comes on top of the idle moves. The
    // two go round until a roll comes up false.
    if (oneInThree())
        return Idle_EB();

    if (random32() % 5 == 2) {
        lowerBeak_->run(flutter(25));
        upperBeak_->run(flutter(-20));
    }
    trunk_->run(pulse({1, 1.02f}, stepTime));
    tail_->run(swish(-5, stepTime));
    head_->run(sequence(rotateTo(-3, 2 * stepTime), sineOut(rotateTo(0, stepTime))));
    for (Sprite* part : {lowerBeak_, upperBeak_, eye_})
        part->run(pulse(1.05f, stepTime));
}

void Parrot::Idle_EB()
{
    Idle();
    blink_->run(sequence(delay(stepTime / 2), flash(0.2f)));
}

void Parrot::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    // Old effects stop first, or this would cut off the sound that Sound_Call starts.
    audio().stopAllEffects();
    Sound_Call();
    run(delay(2 * stepTime));
    restPositions_.resetAll();
    unschedule(&Parrot::Idle);
    Tap();
}

void Parrot::Tap()
{
    lowerBeak_->setRotation(25);
    upperBeak_->setRotation(-20);
    // Two hops of 0.5 s make 1 s, the length of the delay in touchBegan. Both aim at the rest
    // position, so trunk_ lands where it began.
    trunk_->run(repeat(2, jumpTo(restPositions_[trunk_], 300, 1, stepTime)));
    leftLeg_->run(flutter(40));
    for (Sprite* part : {rightLeg_, tail_})
        part->run(flutter(-40));
    for (Sprite* part : {hiddenWing_, wing_, eyeWhite_, eye_, blink_})
        part->run(flutter(-20));
}

void Parrot::AnimalSoundSFX()
{
    voice_.cry();
    run(delay(2));
    scheduleOnce(&Parrot::method_call, 2);
}

void Parrot::AnimalNameVocal()
{
    voice_.sayName();
    run(delay(2));
    scheduleOnce(&Parrot::method_call, 2);
}

// Taps count again after 3 s, half a second before the idle's schedule returns.
void Parrot::AnimalProperty()
{
    voice_.sayFact();
    run(delay(3));
    scheduleOnce(&Parrot::method_call, 3.5f);
}

} // namespace pellowen
