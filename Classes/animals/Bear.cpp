/*
 * Builds a bear whose breathing and blinking run for ever on their own, and plays one nod with a
 * sound when its body is tapped. Touch stays on after the first delay; what holds off a second tap
 * is the action running on face_, which touchBegan checks through busy(). Tap starts that action,
 * and two of the voice methods lengthen the wait by putting a plain delay on face_ as well.
 */
#include "Bear.h"

namespace pellowen {

void Bear::init()
{
    Layer* whole = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* trunk = addBox(whole, {630, 490});
    Layer* head = addBox(whole, {240, 240});

    addShadow(trunk, {589, 249}, {.z = -1, .scale = 1.3f});
    face_ = addPart(head, "Bear_Face.png", {409, 607}, {.z = 1, .anchor = {0.8f, 0.9f}});
    addPart(face_, "Bear_Eye_White.png", {96, 108}, {.z = 1});
    addPart(face_, "Bear_EyeBall.png", {101, 106}, {.z = 1});
    Sprite* blink = addPart(face_, "Bear_EyeBlink.png", {96, 108}, {.z = 1, .hidden = true});
    addPart(face_, "Bear_Eye_Bottom.png", {107, 85}, {.z = 1});
    leftEar_ = addPart(face_, "Bear_Ear_Left.png", {76, 192}, {.z = -1});
    rightEar_ = addPart(face_, "Bear_Ear_Right.png", {220, 164}, {.z = 1});
    backLeg1_ = addPart(trunk, "Bear_Leg_Back_1.png", {533, 525}, {.z = 1, .anchor = {0.5f, 1}});
    backLeg2_ = addPart(trunk, "Bear_Leg_Back_2.png", {648, 549}, {.z = 1, .anchor = {0.5f, 1}});
    body_ = addPart(trunk, "Bear_Body.png", {857, 632}, {.z = 1, .anchor = {1, 1}});
    frontLeg1_ = addPart(trunk, "Bear_Leg_Front_1.png", {477, 504}, {.z = 1, .anchor = {0.5f, 1}});
    frontLeg2_ = addPart(trunk, "Bear_Leg_Front_2.png", {765, 516}, {.z = 1, .anchor = {0.5f, 1}});

    // Runs on the eyelid and not on face_, where an endless action would keep busy() true and
    // block taps.
    blink->run(forever(delay(2.5f), flash(0.18f)));
    whole->run(breathe({1, 1.03f}, 1));
    scheduleOnce(&Bear::Set_touch, firstTouchDelay(3, 0.3f));
}

void Bear::Idel()
{
    face_->showPicture("Bear_Face.png");
}

void Bear::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}) || face_->busy())
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
}

void Bear::Tap()
{
    face_->showPicture("Bear_Face_open.png");
    body_->run(swing(-0.8f, 0.3f));
    leftEar_->run(sequence(rotateTo(-15, 0.2f), delay(0.65f), rotateTo(0, 0.2f)));
    rightEar_->run(sequence(rotateTo(15, 0.2f), delay(0.65f), rotateTo(0, 0.2f)));
    // Nods for 0.3 seconds, holds for 0.6, returns in 0.2, shuts the mouth through Idel at 1.1 and
    // waits 0.5 more, so face_ stays busy for 1.6 seconds. The moves of 5 and -5 cancel out.
    face_->run(sequence(together(moveBy({0, 5}, 0.2f), rotateTo(15, 0.3f)), delay(0.6f),
                        together(moveBy({0, -5}, 0.15f), rotateTo(0, 0.2f)), call([this] { Idel(); }),
                        delay(0.5f)));
    for (Sprite* leg : {frontLeg1_, backLeg2_})
        leg->run(swing(5, 0.35f));
    for (Sprite* leg : {frontLeg2_, backLeg1_})
        leg->run(swing(-5, 0.35f));
}

void Bear::AnimalNameVocal()
{
    voice_.sayName();
    face_->run(delay(2));
}

void Bear::AnimalProperty()
{
    voice_.sayFact();
    // Outlasts the 1.6-second nod, so further taps wait until 3 seconds are over.
    face_->run(delay(3));
}

} // namespace pellowen
