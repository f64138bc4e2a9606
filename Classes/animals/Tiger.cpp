/*
 * Builds the tiger and starts its blinking, tail and breathing loops once in init; nothing here
 * stops or restarts them. A tap plays the next voice line and adds a short roar on top: a tilt, a
 * swapped mouth and shaking legs. Touch stays on after the first delay. The body sprite serves as
 * the timer instead, since it runs nothing but the voice methods' empty delays and a tap is
 * refused while it is busy.
 */
#include "Tiger.h"

namespace pellowen {

void Tiger::init()
{
    addShadow(this, {473, 128}, {.scale = 1.3f});
    Layer* whole = addGroup(this, {}, {.anchor = {1, 0}});
    trunk_ = addBox(whole, {630, 490}, {}, {.anchor = {1, 0}});
    // The head is a child of the trunk, so it follows the trunk's tilt in Tap as well as making
    // its own turns.
    head_ = addBox(trunk_, {425, 420}, {}, {.z = 1, .anchor = {0.6f, 0}});
    backLeg2_ = addPart(trunk_, "Tiger_Back_Leg_2.png", {645, 295}, {.z = 1, .anchor = {0.5f, 0.75f}});
    backLeg1_ = addPart(trunk_, "Tiger_Back_Leg_1.png", {599, 274}, {.z = 1, .anchor = {0.53f, 0.67f}});
    tail_ = addPart(trunk_, "Tiger_Tail.png", {590, 388}, {.anchor = {0.15f, 0.1f}});
    body_ = addPart(trunk_, "Tiger_Boady.png", {562, 347}, {.anchor = {0.7f, 0.7f}});
    frontLeg2_ = addPart(trunk_, "Tiger_Front_Leg_2.png", {325, 324}, {.z = 1, .anchor = {0.5f, 0.9f}});
    frontLeg1_ = addPart(trunk_, "Tiger_Front_Leg_1.png", {449, 334}, {.z = 1, .anchor = {0.9f, 0.9f}});
    addPart(head_, "Tiger_Ear.png", {545, 585}, {.anchor = {0.95f, 0.5f}});
    face_ = addPart(head_, "Tiger_Face.png", {361, 406}, {.anchor = {0.5f, 0.1f}});
    addPart(head_, "Tiger_Eye_White_Part.png", {338, 526});
    Sprite* leftEye = addPart(head_, "Tiger_Eye_Ball_Left.png", {270, 533}, {.z = 1});
    Sprite* rightEye = addPart(head_, "Tiger_Eye_Ball_Right.png", {400, 516}, {.z = 1});
    addPart(head_, "Tiger_Nose.png", {318, 483}, {.z = 1, .anchor = {0.5f, 0.6f}});
    mouth_ = addPart(head_, "Tiger_Mouth.png", {316, 431}, {.z = 1});
    roarMouth_ = addPart(head_, "Tiger_Roar_Mouth.png", {316, 431}, {.z = 1, .hidden = true});

    // There are no lid sprites; the blink hides the eyeballs for 0.14 s in every 2.64 s and leaves
    // the white part showing.
    for (Sprite* eye : {leftEye, rightEye})
        eye->run(forever(delay(2.5f), hide(), delay(0.14f), show()));
    tail_->run(forever(rock(2, -12, 1)));
    whole->run(breathe({1, 1.04f}, 1));
    scheduleOnce(&Tiger::Set_touch, firstTouchDelay(3, 0.3f));
}

void Tiger::touchBegan(Vec2 touch)
{
    // A visible loop on body_ would keep it busy for good and block every tap, so idle motion
    // belongs on other nodes.
    if (!hits(toLocal(touch), {body_, mouth_, backLeg2_, frontLeg2_, frontLeg1_, backLeg1_, tail_, face_}) ||
        body_->busy())
        return;
    audio().stopAllEffects();
    Sound_Call();
    Tap();
}

void Tiger::Tap()
{
    head_->run(sequence(rotateTo(5, 0.3f), rotateTo(3, 0.2f), swing(7, 0.2f)));
    // Leans over and comes back in 0.3 + 0.5 + 0.3 = 1.1 s, inside even the shortest lock of 1.5
    // s.
    trunk_->run(sequence(rotateTo(20, 0.3f), delay(0.5f), rotateTo(0, 0.3f)));
    // Both mouths sit at {316, 431}. The roaring one shows for the same 1 s that the ordinary one
    // is hidden, so these two times must change together.
    roarMouth_->run(flash(1));
    mouth_->run(sequence(hide(), delay(1), show()));
    tail_->run(repeat(2, rock(12, -10, 0.14f), rotateTo(0, 0.14f)));
    // Within each pair the legs swing in opposite directions, -3 against 3 behind and -10 against
    // 5 in front.
    backLeg1_->run(repeat(2, swing(-3, 0.1f)));
    frontLeg1_->run(repeat(2, swing(-10, 0.1f)));
    backLeg2_->run(repeat(2, swing(3, 0.1f)));
    frontLeg2_->run(repeat(2, swing(5, 0.1f)));
}

// The delay on the body sets how long taps are refused: 1.5 s for the cry, 1.9 s for the name and
// 3.2 s for the fact.
void Tiger::AnimalSoundSFX()
{
    voice_.cry();
    body_->run(delay(1.5f));
}

void Tiger::AnimalNameVocal()
{
    voice_.sayName();
    body_->run(delay(1.9f));
}

void Tiger::AnimalProperty()
{
    voice_.sayFact();
    body_->run(delay(3.2f));
}

} // namespace pellowen
