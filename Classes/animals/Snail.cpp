/*
 * Builds the snail from a shell group and a body group whose depths decide which one covers the
 * other. A tap brings the shell group forward, shrinks the body to nothing behind it, shakes the
 * shell, lets the body out again and then restores the depths. Touch is not switched off
 * meanwhile; the action running on the shell is what turns further taps away.
 */
#include "Snail.h"

namespace pellowen {

void Snail::init()
{
    Layer* whole = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    shellGroup_ = addBox(whole, {630, 490}, {0, 0}, {.anchor = {1, 0}});
    bodyGroup_ = addBox(whole, {350, 450}, {0, 0}, {.z = 1, .anchor = {0.5f, 0.7f}});

    addShadow(shellGroup_, {514, 237}, {.z = -1});
    body_ = addPart(bodyGroup_, "Snail_bady.png", {524, 293}, {.z = 1});
    backHand_ = addPart(body_, "Snail_hand_back.png", {32, 77}, {.z = -1, .anchor = {1, 0}});
    face_ = addPart(body_, "Snail_face.png", {40, 177}, {.z = 1});
    rightStalk_ = addPart(body_, "Snail_eye_R.png", {20, 222}, {.z = 1, .anchor = {0.5f, 0}});
    leftStalk_ = addPart(body_, "Snail_eye_L.png", {76, 218}, {.z = 1, .anchor = {0.5f, 0}});
    // Eyeballs and lids are children of the stalks, so they follow the rocking without actions of
    // their own.
    addPart(rightStalk_, "Snail_eye_ball_L.png", {34, 76}, {.z = 1});
    addPart(leftStalk_, "Snail_eye_ball_R.png", {34, 76}, {.z = 1});
    Sprite* rightBlink = addPart(rightStalk_, "Snail_Eyeblink_Left.png", {34, 76}, {.z = 1, .hidden = true});
    Sprite* leftBlink = addPart(leftStalk_, "Snail_Eyeblink_Right.png", {34, 76}, {.z = 1, .hidden = true});
    Sprite* frontHand = addPart(body_, "Snail_hand_front.png", {56, 75}, {.z = 1, .anchor = {0, 0}});
    addPart(body_, "Snail_mouth.png", {32, 153}, {.z = 1});
    shell_ = addPart(shellGroup_, "Snail_sheep.png", {595, 269}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(shell_, "Snail_body_2.png", {67, 22}, {.z = 1});

    for (Sprite* part : {rightStalk_, frontHand})
        part->run(forever(rock(2, -2, 0.5f)));
    for (Sprite* part : {leftStalk_, backHand_})
        part->run(forever(rock(-2, 2, 0.5f)));
    for (Sprite* lid : {rightBlink, leftBlink})
        lid->run(forever(delay(2.5f), flash(0.18f)));
    whole->run(breathe({1, 1.03f}, 1));
    scheduleOnce(&Snail::Set_touch, firstTouchDelay(3, 0));
}

void Snail::touchBegan(Vec2 touch)
{
    // The parts nested inside body_ are tested by landsOn with the raw touch, whereas hits takes
    // the point in this layer's coordinates.
    const bool hit =
        hits(toLocal(touch), {shell_, body_}) || landsOn(touch, {backHand_, face_, rightStalk_, leftStalk_});
    // Works as a lock only because the shell has no idle action of its own: the breathing runs on
    // the outer group and the rocking on stalks and hands. An endless action on shell_ would block
    // every tap.
    if (!hit || shell_->busy())
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
}

void Snail::Tap()
{
    bodyGroup_->setZ(0);
    shellGroup_->setZ(1);
    // The steps are relative and cancel out: the turns are -70 - 10 + 80 = 0 and the moves are 20
    // and -20. Cutting the sequence short would leave the body displaced. It is back at full size
    // after 0.2 + 0.2 + 1 + 0.18 = 1.58 s.
    body_->run(sequence(together(moveBy({20, 20}, 0.2f), rotateBy(-70, 0.2f), scaleTo(0.7f, 0.12f)),
                        together(rotateBy(-10, 0.2f), scaleTo(0, 0.2f)), call([this] { Sheep_Rotate(); }),
                        delay(1),
                        together(moveBy({-20, -20}, 0.18f), rotateBy(80, 0.18f), scaleTo(1, 0.18f))));
    // Order_Change comes at 0.15 + 0.15 + 1.1 + 0.2 = 1.6 s, just after the body has returned. The
    // closing delay keeps the shell busy until 2.6 s, which spaces out taps.
    shell_->run(sequence(delay(0.15f), rotateTo(-20, 0.15f), delay(1.1f), rotateTo(0, 0.2f),
                         call([this] { Order_Change(); }), delay(1)));
}

void Snail::Sheep_Rotate()
{
    // Four shakes of 0.24 s take 0.96 s, from about 0.4 s to 1.36 s into the tap. They fit between
    // the shell's tilt to -20 and its return at 1.4 s, and their turns add up to zero.
    shell_->run(repeat(4, rotateBy(-10, 0.12f), rotateBy(10, 0.12f)));
}

void Snail::Order_Change()
{
    shellGroup_->setZ(0);
    bodyGroup_->setZ(1);
}

} // namespace pellowen
