/*
 * Swaps between a repeating Idle and a tap that sends the puppet hopping to one side and home
 * again. touchBegan turns touch off and takes Idle off the schedule; resumeAfter undoes both, and
 * it is reached through the Animal methods, which Voice can call as a friend. A delay on the layer
 * makes busy() true, and Idle starts no moves for as long as that lasts.
 */
#include "Rabbit.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float halfStep = stepTime / 2;

// Two groups of swings with a pause between them, to go with the two pairs of hops that Tap gives
// trunk_.
Action flapWithHops(float degrees)
{
    return sequence(repeat(2, swing(degrees, halfStep)), delay(stepTime),
                    repeat(2, swing(degrees, halfStep)));
}

} // namespace

void Rabbit::init()
{
    addShadow(this, {297, 27}, {.scale = 1.1f});
    trunk_ = addBox(this, {516, 601}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {265, 260}, {127, 293}, {.z = 1, .anchor = {0, 0.5f}});

    tail_ = addPart(trunk_, "Rabbit_Tail.png", {347, 163}, {.anchor = {0, 0.5f}});
    leg2_ = addPart(trunk_, "Rabbit_Leg_02.png", {321, 154}, {.anchor = {0.2f, 0.9f}});
    leg1_ = addPart(trunk_, "Rabbit_Leg_01.png", {236, 109}, {.anchor = {0.7f, 0.9f}});
    rightHand_ = addPart(trunk_, "Rabbit_Hand_R.png", {338, 283}, {.anchor = {0.2f, 0.85f}});
    leftHand_ = addPart(trunk_, "Rabbit_l_hand.png", {240, 275}, {.anchor = {0.95f, 0.1f}});
    addPart(trunk_, "Rabbit_leg_upper_body.png", {271, 129}, {.anchor = {0.5f, 0.2f}});
    addPart(head_, "Rabbit_Face_up.png", {141, 131});
    rightEar_ = addPart(head_, "Rabbit_Ear_R.png", {202, 185}, {.anchor = {0.2f, 0.5f}});
    leftEar_ = addPart(head_, "Rabbit_Ear_L.png", {134, 215}, {.anchor = {0.2f, 0.2f}});
    addPart(head_, "Rabbit_mouth.png", {134, 60});
    nose_ = addPart(head_, "Rabbit_Nose.png", {105, 91});
    addPart(head_, "Rabbit_Eyeback_L.png", {77, 137});
    addPart(head_, "Rabbit_Eyeback_R.png", {164, 128});
    addPart(head_, "Rabbit_White_L.png", {78, 128});
    addPart(head_, "Rabbit_White_R.png", {160, 122});
    rightEye_ = addPart(head_, "Rabbit_Eyeball_R.png", {157, 119});
    leftEye_ = addPart(head_, "Rabbit_Eyeball_L.png", {81, 125});
    addPart(head_, "Rabbit_Lip.png", {113, 51});
    addPart(head_, "Rabbit_Head.png", {154, 202}, {.anchor = {0.7f, 0.5f}});
    addPart(head_, "Rabbit_Eyebrow_L.png", {84, 175});
    addPart(head_, "Rabbit_Eyebrow_R.png", {174, 171});
    // Comes after the last addPart, so that the whole tree under trunk_ is there to record.
    restPositions_.recordTree(trunk_);

    scheduleEvery(&Rabbit::Idle, 2 * stepTime);
    scheduleOnce(&Rabbit::Set_touch, firstTouchDelay(2.5f, 0));
}

void Rabbit::Idle()
{
    voice_.stopCry();
    if (busy())
        return;
    if (oneInThree())
        return Idle_EB();

    // init made the box with anchor {0, 0.5}. Tap sets the same pivot as here, so the head turns
    // about one point in both.
    head_->setAnchor({0.45f, 0});
    trunk_->run(pulse({1, 1.02f}, stepTime));
    tail_->run(swish(-5, stepTime));
    for (Sprite* ear : {leftEar_, rightEar_})
        ear->run(swish(-10, stepTime));
    head_->run(swish(-2, stepTime));
    for (Sprite* part : {nose_, rightEye_, leftEye_})
        part->run(pulse(1.05f, stepTime));
    leftHand_->run(softSwing(-5, stepTime));
    rightHand_->run(softSwing(5, stepTime));
}

// Goes straight back into Idle, which rolls again, so the idle moves follow whatever the first
// roll was.
void Rabbit::Idle_EB()
{
    voice_.stopCry();
    Idle();
}

void Rabbit::method_call()
{
    scheduleEvery(&Rabbit::Idle, 2 * stepTime);
}

void Rabbit::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}))
        return;
    setTouchEnabled(false);
    unschedule(&Rabbit::Idle);
    audio().stopAllEffects();
    // Holds Idle off for 3 s, longer than the hops in Tap. The schedule may return sooner, 2 s
    // after the cry starts, and the idle must not mix with the way home.
    run(delay(6 * stepTime));
    restPositions_.resetAll();
    Tap();
    Sound_Call();
}

void Rabbit::Tap()
{
    // Mirrors the body for the way out; scaleTo(1, 0) below turns it back at once before the way
    // home.
    trunk_->setScaleX(-1);
    head_->setAnchor({0.45f, 0});

    tail_->run(flapWithHops(-25));
    for (Sprite* ear : {leftEar_, rightEar_})
        ear->run(flapWithHops(25));
    head_->run(flapWithHops(15));
    const Vec2 headRest = restPositions_[head_];
    // Takes the head from (127, 293) to (112, 278), holds it there for 2 s and brings it back.
    head_->run(
        sequence(moveTo(headRest - Vec2{15, 15}, halfStep), delay(4 * stepTime), moveTo(headRest, halfStep)));
    const Vec2 home = restPositions_[trunk_];
    // 1 s for two hops out, 0.25 s of pause, the turn, 1 s for two hops back and 0.2 s of rest
    // make 2.45 s.
    trunk_->run(sequence(jumpTo(home + Vec2{200, 0}, 200, 2, 2 * stepTime), delay(halfStep), scaleTo(1, 0),
                         jumpTo(home, 200, 2, 2 * stepTime), delay(0.2f)));
    for (Sprite* leg : {leg2_, leg1_})
        leg->run(flapWithHops(10));
}

void Rabbit::AnimalSoundSFX()
{
    voice_.cry();
    resumeAfter(2);
}

void Rabbit::AnimalNameVocal()
{
    voice_.sayName();
    resumeAfter(2.5f);
}

void Rabbit::AnimalProperty()
{
    voice_.sayFact();
    resumeAfter(3);
}

// One wait serves both schedules, so the idle and touch come back together.
void Rabbit::resumeAfter(float seconds)
{
    run(delay(seconds));
    scheduleOnce(&Rabbit::method_call, seconds);
    scheduleOnce(&Rabbit::Set_touch, seconds);
}

} // namespace pellowen
