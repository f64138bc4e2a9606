/*
 * Builds a rhino that breathes, blinks and swings its tail in endless loops started once by init,
 * and tosses its head when its body is touched. touchBegan silences running effects, starts Tap
 * and then lets voice_ speak. face_ serves as the lock: both Tap and the voice methods run actions
 * on it, and touches are refused until the longest of them is over. No timer has to restart the
 * idle, since a touch leaves its loops running.
 */
#include "Rhino.h"

namespace pellowen {
namespace {

Action wag(float first, float second, float each)
{
    // The closing rotateTo(0, each) levels the part whatever tilt rock leaves it with, so repeated
    // wags don't add up.
    return sequence(rock(first, second, each), rotateTo(0, each));
}

Action shuffle(float degrees)
{
    // The sign picks which way a leg goes first; Tap mixes signs so that the legs don't all move
    // in step.
    return sequence(delay(0.15f), wag(degrees, -degrees, 0.3f));
}

} // namespace

void Rhino::init()
{
    addShadow(this, {546, 196}, {.scale = 1.1f});
    Layer* whole = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    trunk_ = addBox(whole, {630, 490}, {0, 0}, {.anchor = {1, 0}});
    Layer* head = addBox(whole, {240, 240}, {0, 0}, {.z = 1, .anchor = {1, 0.8f}});

    // Ears, eyes, horn and mouth are children of face_, so one rotation tosses the whole head
    // about this pivot.
    face_ = addPart(head, "Rhino_Face.png", {399, 504}, {.z = 1, .anchor = {0.8f, 0.9f}});
    leftEar_ = addPart(face_, "Rhino_Ear_LEft.png", {66, 167}, {.z = -1, .anchor = {0.6f, 0.1f}});
    rightEar_ = addPart(face_, "Rhino_Ear_RIGHT.png", {211, 161}, {.z = 1, .anchor = {0.6f, 0.1f}});
    addPart(face_, "Rhino_Eye_Bro_Left.png", {77, 182}, {.z = 1});
    addPart(face_, "Rhino_Eye_Bro_Right.png", {145, 185}, {.z = 1});
    addPart(face_, "Rhino_Eye_White_Part_LEft.png", {62, 141}, {.z = 1});
    addPart(face_, "Rhino_Eye_Ball-Left.png", {61, 137}, {.z = 1});
    addPart(face_, "Rhino_Eye_White_Part_Right.png", {135, 138}, {.z = 1});
    addPart(face_, "Rhino_Eye_Ball_Right.png", {141, 133}, {.z = 1});
    addPart(face_, "Rhino_Horn.png", {24, 134}, {.z = 1});
    mouth_ = addPart(face_, "Rhino_Mouth.png", {143, 60}, {.z = -1, .anchor = {1, 0.8f}});
    mouth_->setRotation(5);
    Sprite* leftBlink = addPart(face_, "Rhino_Eyeblink_Left.png", {62, 141}, {.z = 1, .hidden = true});
    Sprite* rightBlink = addPart(face_, "Rhino_Eyeblink_Right.png", {135, 138}, {.z = 1, .hidden = true});
    tail_ = addPart(trunk_, "Rhino_Tail.png", {710, 380}, {.z = -1, .anchor = {0, 0.3f}});
    farFrontLeg_ = addPart(trunk_, "Rhino_Front_Back_Leg_1.png", {437, 305}, {.z = -1, .anchor = {0.5f, 1}});
    farBackLeg_ = addPart(trunk_, "Rhino_Back_Back_LEg_3.png", {575, 289}, {.z = -1, .anchor = {0.5f, 1}});
    nearFrontLeg_ = addPart(trunk_, "Rhino_Back_Front_Leg_4.png", {498, 320}, {.z = -1, .anchor = {0.5f, 1}});
    nearBackLeg_ = addPart(trunk_, "Rhino_Front_Front_Leg_2.png", {635, 328}, {.z = -1, .anchor = {0.4f, 1}});
    body_ = addPart(trunk_, "Rhino_Body.png", {521, 418}, {.z = -1});

    // These loops must stay off face_: an endless action there would keep it busy and shut out
    // touches for good.
    tail_->run(forever(rock(-5, 5, 1)));
    whole->run(breathe({1, 1.03f}, 1));
    for (Sprite* lid : {leftBlink, rightBlink})
        lid->run(forever(delay(2.5f), flash(0.18f)));
    scheduleOnce(&Rhino::Set_touch, firstTouchDelay(3, 0.3f));
}

void Rhino::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}) || face_->busy())
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
}

void Rhino::Tap()
{
    // The moves and the first pause take 1.2 seconds, and the last delay keeps face_ busy until
    // 1.8. After a cry, whose own delay is 1.5, touches therefore stay blocked for 1.8.
    face_->run(
        sequence(rotateTo(-7, 0.2f), rotateTo(40, 0.25f), delay(0.5f), rotateTo(0, 0.25f), delay(0.6f)));
    tail_->run(repeat(2, wag(-10, 10, 0.2f)));
    farFrontLeg_->run(shuffle(-2));
    farBackLeg_->run(shuffle(2));
    nearBackLeg_->run(shuffle(-3));
    nearFrontLeg_->run(shuffle(2));
    // The second move undoes the first, (-3, 3) then (3, -3), so the trunk ends where it began
    // without a recorded rest position.
    trunk_->run(sequence(together(rotateTo(-0.6f, 0.3f), moveBy({-3, 3}, 0.3f)),
                         together(rotateTo(0, 0.3f), moveBy({3, -3}, 0.3f))));
    rightEar_->run(wag(10, -8, 0.2f));
    leftEar_->run(wag(-10, 8, 0.2f));
    mouth_->run(sequence(rotateTo(0, 0.2f), delay(0.8f), rotateTo(10, 0.2f)));
}

void Rhino::AnimalSoundSFX()
{
    voice_.cry();
    face_->run(delay(1.5f));
}

void Rhino::AnimalNameVocal()
{
    voice_.sayName();
    // Outlasts the 1.8 seconds of the toss, so here the voice decides when the next touch counts,
    // as it does with the 3 in AnimalProperty.
    face_->run(delay(2));
}

void Rhino::AnimalProperty()
{
    voice_.sayFact();
    face_->run(delay(3));
}

} // namespace pellowen
