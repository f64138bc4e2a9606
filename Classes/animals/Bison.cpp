/*
 * Draws a bison that idles on a one-second timer and answers a tap with pawing, snorting and a
 * sound. The layer itself serves as the lock: touchBegan puts an empty delay on it, and while
 * busy() is true both Idle and further taps return at once. That delay has to outlast the actions
 * Tap starts, or idle motion would mix with them. Idle and Tap also turn trunk_ and head_ about
 * different anchors, so each sets its own before it starts any action.
 */
#include "Bison.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float halfStep = stepTime / 2;
constexpr float quarterStep = stepTime / 4;

/// Four strokes in the rhythm of the pawing hoof.
Action paw(float first, float second)
{
    // A stroke takes 0.125 + 0.25 + 0.25 = 0.625 seconds, so four take 2.5 and the return to zero
    // brings it to 2.75. The body's skew in Tap uses the same timing and so keeps step with leg
    // and head.
    return sequence(repeat(4, rotateTo(first, quarterStep), delay(halfStep), rotateTo(second, halfStep)),
                    rotateTo(0, halfStep));
}

} // namespace

void Bison::init()
{
    addShadow(this, {386, 100}, {.scale = 1.2f});
    trunk_ = addBox(this, {650, 530}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {270, 290}, {5, 223}, {.z = 1});

    addPart(trunk_, "Bison_Leg_1.png", {261, 283}, {.anchor = {0.7f, 1}});
    pawingLeg_ = addPart(trunk_, "Bison_Leg_2.png", {294, 284}, {.anchor = {0.65f, 1}});
    addPart(trunk_, "Bison_Leg_3.png", {470, 265}, {.anchor = {0.66f, 0.8f}});
    addPart(trunk_, "Bison_Leg_4.png", {503, 426}, {.anchor = {0.4f, 1}});
    tail_ = addPart(trunk_, "Bison_Tail.png", {566, 366}, {.anchor = {0.1f, 0.95f}});
    body_ = addPart(trunk_, "Bison_Body.png", {579, 336}, {.anchor = {1, 0.4f}});
    addPart(head_, "Bison_Back_Horn.png", {76, 209}, {.anchor = {0.75f, 0.1f}});
    addPart(head_, "Bison_Face.png", {119, 129});
    addPart(head_, "Bison_R_Horn.png", {196, 256}, {.anchor = {0.1f, 0.4f}});
    frontPuff_ = addPart(head_, "Bison_Animation_11.png", {-15, 50});
    frontPuff_->setRotation(-135);
    nose_ = addPart(head_, "Bison_Nose.png", {84, 67}, {.anchor = {0.85f, 0.5f}});
    ear_ = addPart(head_, "Bison_Ear.png", {203, 187}, {.anchor = {0.3f, 0.7f}});
    addPart(head_, "Bison_Eye_White_Part.png", {124, 124});
    eye_ = addPart(head_, "Bison_Eye_Ball.png", {129, 122});
    blink_ = addPart(head_, "Bison_Eyeblink.png", {126, 124}, {.hidden = true});
    lowerPuff_ = addPart(head_, "Bison_Animation_11.png", {125, 15});
    lowerPuff_->setRotation(135);
    restPositions_.record({tail_, ear_, nose_, eye_, trunk_, head_});

    scheduleEvery(&Bison::Idle, 1);
    scheduleOnce(&Bison::Set_touch, firstTouchDelay(3, 0));
}

void Bison::Idle()
{
    if (busy())
        return;
    // Brings back the idle pivots, since Tap leaves its own in place.
    trunk_->setAnchor({0.5f, 0});
    head_->setAnchor({0.8f, 0.2f});
    if (oneInThree())
        return Idle_EB();

    trunk_->run(pulse({1, 1.02f}, stepTime));
    for (Sprite* part : {tail_, ear_})
        part->run(swish(-5, stepTime));
    head_->run(swish(-2, stepTime));
    for (Sprite* part : {nose_, eye_})
        part->run(pulse(1.05f, stepTime));
}

void Bison::Idle_EB()
{
    Idle();
    blink_->run(sequence(delay(halfStep), flash(0.2f)));
}

void Bison::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    audio().stopAllEffects();
    // Holds the lock for 4.5 seconds, against 3.25 for the body's turn in Tap; without it Idle
    // would cut in at its next tick.
    run(delay(9 * stepTime));
    blink_->setVisible(false);
    restPositions_.resetAll();
    Sound_Call();
    Tap();
}

void Bison::Tap()
{
    head_->setAnchor({0.5f, 0.5f});
    trunk_->setAnchor({1, 0.5f});

    body_->run(sequence(rotateTo(-1, halfStep), delay(5.5f * stepTime), rotateTo(0, halfStep)));
    body_->run(sequence(repeat(4, skewTo({2, 1}, quarterStep), delay(halfStep), skewTo({-2, 1}, halfStep)),
                        skewTo({0, 0}, halfStep)));
    tail_->run(sequence(swing(10, halfStep), delay(0.1f), rotateTo(10, halfStep), rotateTo(0, quarterStep),
                        delay(0.1f)));
    pawingLeg_->run(paw(20, -30));
    head_->run(paw(5, -5));
    blink_->run(repeat(2, delay(stepTime), flash(0.2f)));
    // Waits 0.5 seconds, then plays the 11 pictures three times at 0.05 seconds each, ending at
    // 2.15.
    for (Sprite* puff : {lowerPuff_, frontPuff_})
        puff->run(
            sequence(delay(stepTime), repeat(3, animate(frames("Bison_Animation_%d.png", 1, 11), 0.05f))));
}

void Bison::AnimalSoundSFX()
{
    voice_.cry();
    run(delay(2));
}

void Bison::AnimalNameVocal()
{
    voice_.sayName();
    run(delay(2.3f));
}

void Bison::AnimalProperty()
{
    voice_.sayFact();
    run(delay(3));
}

} // namespace pellowen
