/*
 * Builds the frog with jointed legs and starts its resting loops once, in init; they are never
 * stopped. Tap adds a leap on top of them. Touch stays open after it is first enabled, and the
 * number of actions on head_ decides whether a tap counts: one means at rest, more means busy. The
 * Animal methods use this too, adding a wait to the head to hold taps back while the voice speaks.
 */
#include "Frog.h"

namespace pellowen {

void Frog::init()
{
    addShadow(this, {507, 236}, {.scale = 0.85f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_);
    head_ = addGroup(whole_);

    body_ = addPart(trunk, "Frog_Body.png", {509, 355}, {.z = 1});
    face_ = addPart(head_, "Frog_Head.png", {499, 471}, {.z = 1});
    Sprite* closedMouth = addPart(head_, "Frog_Mouth_Closed.png", {510, 405}, {.z = 1, .anchor = {0.5f, 0}});
    // The tongue starts with no width and is anchored at its right edge, so widening it shoots it
    // out to the left.
    Sprite* tongue =
        addPart(head_, "Frog_Tounge.png", {530, 473}, {.z = 1, .anchor = {1, 0.9f}, .scale = {0, 1}});
    leftThigh_ = addPart(trunk, "Frog_Left Leg 1.png", {583, 264}, {.z = 1, .anchor = {0, 0}});
    // The shin is a child of the thigh and carries the foot, so a turn of the thigh moves the
    // entire leg.
    leftShin_ = addPart(leftThigh_, "Frog_Left Leg 2.png", {64, 149}, {.z = 1, .anchor = {1, 1}});
    addPart(leftShin_, "Frog_Left Leg 3.png", {36, -18}, {.z = 1});
    rightThigh_ = addPart(trunk, "Frog_Right Leg 1.png", {440, 260}, {.z = 1, .anchor = {1, 0}});
    rightShin_ = addPart(rightThigh_, "Frog_Right Leg 2.png", {0, 142}, {.z = 1, .anchor = {0, 1}});
    addPart(rightShin_, "Frog_Right Leg 3.png", {30, -15}, {.z = 1});
    rightArm_ = addPart(trunk, "Frog_Right Hand 1.png", {438, 380}, {.z = 1, .anchor = {0.5f, 1}});
    addPart(rightArm_, "Frog_Right Hand 2.png", {32, -12}, {.z = 1});
    addPart(rightArm_, "Frog_Right Hand 3.png", {40, -52}, {.z = 1});
    leftArm_ = addPart(trunk, "Frog_Left Hand 1.png", {573, 336}, {.z = 1});
    addPart(leftArm_, "Frog_Left Hand 2.png", {10, -22}, {.z = 1});
    addPart(leftArm_, "Frog_Left Hand 3.png", {9, -53}, {.z = 1});
    Sprite* rightEye = addPart(head_, "Frog_Right Eye Lence.png", {466, 505}, {.z = 1});
    Sprite* leftEye = addPart(head_, "Frog_Left eye Lence.png", {525, 504}, {.z = 1});
    Sprite* rightBlink = addPart(head_, "Frog_Right Eye Closed.png", {465, 507}, {.z = 1, .hidden = true});
    Sprite* leftBlink = addPart(head_, "Frog_Left Eye Closed.png", {525, 508}, {.z = 1, .hidden = true});

    for (Sprite* lid : {rightBlink, leftBlink})
        lid->run(forever(delay(2.5f), flash(0.2f)));
    // Mouth, tongue and eyes keep in step because each of their loops lasts 4.4 s.
    closedMouth->run(forever(delay(3), hide(), delay(0.4f), show(), delay(1)));
    // The tongue is out for 0.08 + 0.3 + 0.02 = 0.4 s from the third second, exactly while the
    // closed mouth is hidden.
    tongue->run(forever(delay(3), scaleTo(1, 0.08f), delay(0.3f), scaleTo({0, 1}, 0.02f), delay(1)));
    // The eyes dip 0.1 s before the tongue comes out. The two moves cancel out, so the pupils do
    // not creep away over many rounds.
    for (Sprite* eye : {rightEye, leftEye})
        eye->run(
            forever(delay(2.9f), moveBy({-2, -5}, 0.15f), delay(0.5f), moveBy({2, 5}, 0.15f), delay(0.7f)));
    for (Sprite* arm : {rightArm_, leftArm_})
        arm->run(breathe({1, 1.04f}, 1));
    for (Sprite* shin : {leftShin_, rightShin_})
        shin->run(breathe({1, 1.085f}, 1));
    whole_->run(breathe({1, 1.04f}, 1));
    // All of the head's idling has to stay in this one action. A second loop on head_ would make
    // its count two at rest, and no tap would be accepted.
    head_->run(forever(pulse({1, 1.03f}, 1), delay(3), rock(2.5f, -2.5f, 0.25f), rotateTo(0, 0.25f)));
    scheduleOnce(&Frog::Set_touch, firstTouchDelay(2.5f, 0.3f));
}

void Frog::touchBegan(Vec2 touch)
{
    // At rest the head runs its idle loop and nothing else.
    if (head_->actionCount() != 1 || !hits(toLocal(touch), {body_, face_}))
        return;
    audio().stopAllEffects();
    Sound_Call();
    Tap();
}

void Frog::Tap()
{
    leftThigh_->run(swing(18, 0.3f));
    // The shin turns against the thigh, so the leg folds and unfolds at the knee. The right leg
    // mirrors it with opposite signs.
    leftShin_->run(sequence(rotateTo(-22, 0.4f), rotateTo(0, 0.3f)));
    rightThigh_->run(swing(-18, 0.3f));
    rightShin_->run(sequence(rotateTo(22, 0.4f), rotateTo(0, 0.3f)));
    for (Sprite* arm : {rightArm_, leftArm_})
        arm->run(sequence(scaleTo({1, 1.5f}, 0.28f), scaleTo(1, 0.22f)));
    // Crouch, leap, squash on landing, and back to full height, one after the other.
    whole_->run(sequence(pulse({1, 0.85f}, 0.1f), jumpBy({0, 0}, 220, 1, 0.3f), scaleTo({1, 0.8f}, 0.2f),
                         scaleTo(1, 0.15f)));
    // The closing wait moves nothing; it keeps the head busy for another half second.
    head_->run(sequence(pulse({0.85f, 1.2f}, 0.2f), rock(5, -5, 0.3f), rotateTo(0, 0.2f), delay(0.5f)));
}

void Frog::AnimalSoundSFX()
{
    voice_.cry();
    // For these 2 s the head has more than one action, so touchBegan ignores taps.
    head_->run(delay(2));
}

void Frog::AnimalNameVocal()
{
    voice_.sayName();
    head_->run(delay(2));
}

void Frog::AnimalProperty()
{
    voice_.sayFact();
    head_->run(delay(3));
}

} // namespace pellowen
