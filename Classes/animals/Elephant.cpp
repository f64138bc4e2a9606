/*
 * Builds the elephant as a torso and a head under one group and starts its endless breathing,
 * trunk and blink loops once, in init. A tap adds short movements that end back at rest, so no
 * idle method has to be restarted. Touch stays open after a tap: a plain wait run on face_ marks
 * the elephant as busy, and touchBegan turns touches away while it lasts.
 */
#include "Elephant.h"

namespace pellowen {

void Elephant::init()
{
    Layer* whole = addGroup(this, {0, 0}, {.anchor = {1, 0}});
    torso_ = addBox(whole, {630, 490}, {0, 0}, {.anchor = {1, 0}});
    head_ = addBox(whole, {425, 420}, {0, 0}, {.z = 1, .anchor = {1, 0.5f}});

    addShadow(torso_, {602, 131}, {.z = -1});
    addPart(torso_, "Elephant_Front_Leg_1.png", {505, 336}, {.z = 1, .anchor = {0.5f, 1}});
    addPart(torso_, "Elephant_Back_Leg_3.png", {657, 214}, {.z = 1, .anchor = {0.5f, 1}});
    body_ = addPart(torso_, "Elephant_Boady.png", {601, 425}, {.z = 1, .anchor = {0.5f, 1}});
    addPart(torso_, "Elephant_Back_Leg_4.png", {725, 342}, {.z = 1, .anchor = {0.5f, 1}});
    addPart(torso_, "Elephant_Front_Leg_2.png", {595, 308}, {.z = 1, .anchor = {0.5f, 1}});
    tail_ = addPart(torso_, "Elephant_Tail.png", {755, 399}, {.z = 1, .anchor = {0, 1}});
    leftEar_ = addPart(head_, "Elephant_Ear_Left_Side.png", {362, 484}, {.z = 1, .anchor = {1, 0.1f}});
    face_ = addPart(head_, "Elephant_Face.png", {482, 490}, {.z = 1});
    rightEar_ = addPart(head_, "Elephant_Ear_Right_SIde.png", {600, 382}, {.z = 1, .anchor = {0, 0.2f}});
    addPart(head_, "Elephant_Eye_White_Part.png", {454, 479}, {.z = 1});
    addPart(head_, "Elephant_Eye_Bro.png", {465, 543}, {.z = 1});
    Sprite* leftEye = addPart(head_, "Elephant_Eye_Ball_Left_Side.png", {388, 493}, {.z = 1});
    Sprite* rightEye = addPart(head_, "Elephant_Eye_Ball_Right_Side.png", {528, 455}, {.z = 1});
    addPart(head_, "Elephant_Mouth.png", {430, 350}, {.z = 1});
    trunk_ = addPart(head_, "Elephant_Trunk.png", {441, 359}, {.z = 1, .anchor = {0.9f, 0.2f}});

    // The blink hides the eyeballs for 0.14 s in a loop of 2.64 s.
    for (Sprite* eye : {leftEye, rightEye})
        eye->run(forever(delay(2.5f), hide(), delay(0.14f), show()));
    whole->run(breathe({1, 1.03f}, 1));
    trunk_->run(forever(rock(2, -2, 1)));
    scheduleOnce(&Elephant::Set_touch, firstTouchDelay(3, 0));
}

void Elephant::touchBegan(Vec2 touch)
{
    // face_ is given nothing but waits. An endless loop on it would keep it busy and block taps
    // for good.
    if (face_->busy() || !hits(toLocal(touch), {face_, body_}))
        return;
    audio().stopAllEffects();
    // The head and torso movements in Tap take 0.3 + 1 + 0.3 = 1.6 s, so this wait outlasts them.
    face_->run(delay(2.2f));
    Tap();
    Sound_Call();
}

void Elephant::Tap()
{
    torso_->run(sequence(rotateTo(1, 0.3f), delay(1), rotateTo(0, 0.3f)));
    leftEar_->run(repeat(6, rock(-3, 3, 0.1f)));
    rightEar_->run(repeat(6, rock(3, -3, 0.1f)));
    body_->run(repeat(3, pulse({1, 1.03f}, 0.15f)));
    // The two moves cancel out, (-4, 6) and then (4, -6), which leaves the head where it started.
    head_->run(sequence(together(moveBy({-4, 6}, 0.2f), rotateTo(8, 0.3f)), delay(1),
                        together(moveBy({4, -6}, 0.2f), rotateTo(0, 0.3f))));
    trunk_->run(repeat(4, rock(8, -5, 0.15f)));
    tail_->run(repeat(5, swing(10, 0.15f)));
}

void Elephant::AnimalProperty()
{
    // This wait runs beside the 2.2 s one, and the face stays busy until the longer has ended.
    face_->run(delay(3));
    voice_.sayFact();
}

} // namespace pellowen
