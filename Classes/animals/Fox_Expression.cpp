/*
 * Builds the fox from a head group and a trunk group under whole_, keeps it nodding and swinging
 * its tail, and answers a tap with a hop and a waggle. Idle starts the resting loops and runs
 * again by timer after a tap. Idle_EB is called on a repeating timer and gives one blink per call.
 * touchBegan closes touch, and the Animal methods reopen it after 2 or 3 seconds.
 */
#include "Fox_Expression.h"

namespace pellowen {
namespace {

// Rises 5 above the given point, waits, and comes down to the origin, where both groups rest. From
// (0, 0) it goes to (0, 5) and back three times, 0.7 s a round and 2.1 s in all.
Action bounce(Vec2 from)
{
    return repeat(3, moveTo(from + Vec2{0, 5}, 0.3f), delay(0.1f), moveTo({0, 0}, 0.3f));
}

} // namespace

void Fox_Expression::init()
{
    addShadow(this, {462, 60}, {.scale = 1.25f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addGroup(whole_, {0, 0}, {.z = 1, .anchor = {0.5f, 0}, .size = Vec2{630, 1000}});
    trunk_ = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{250, 210}});

    backLeg_ = addPart(trunk_, "Fox_Leg_1_Back_Leg.png", {367, 200}, {.anchor = {0.5f, 1}});
    frontLeg_ = addPart(trunk_, "Fox_Leg_2_Frant.png", {536, 227}, {.anchor = {0.5f, 1}});
    tail_ = addPart(trunk_, "Fox_Tail.png", {535, 147}, {.z = -1, .anchor = {0, 0.5f}});
    body_ = addPart(trunk_, "Fox_Body.png", {437, 204});
    leftPaw_ = addPart(trunk_, "Fox_L_Hand_1.png", {326, 198}, {.z = 1, .anchor = {0.5f, 1}});
    rightPaw_ = addPart(trunk_, "Fox_R_Hand.png", {502, 208}, {.z = 1, .anchor = {0.5f, 1}});
    face_ = addPart(head_, "Fox_Face.png", {448, 468});
    // The eyes, ears, mouth and nose are children of the face, so their positions are measured
    // within it and they move with it.
    addPart(face_, "Fox_EYe_White_Part.png", {176, 62}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(face_, "Fox_L_Eye_Ball.png", {92, 125}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(face_, "Fox_R_Eye_Ball.png", {276, 87}, {.z = 1, .anchor = {1, 0}});
    leftBlink_ = addPart(face_, "Fox_Eyeblink_Right.png", {97, 140}, {.z = 3, .hidden = true});
    rightBlink_ = addPart(face_, "Fox_Eyeblink_Right.png", {254, 107}, {.z = 3, .hidden = true});
    leftEar_ = addPart(face_, "Fox_Ear_L.png", {71, 167}, {.z = -1, .anchor = {0.5f, 0}});
    rightEar_ = addPart(face_, "Fox_Ear_R.png", {360, 186}, {.z = -1, .anchor = {0.5f, 0.3f}});
    addPart(face_, "Fox_Eye_Brow.png", {178, 142}, {.z = 3, .anchor = {0.5f, 0}});
    addPart(face_, "Fox_Mouth.png", {162, 24}, {.z = 3, .anchor = {0.5f, 0}});
    addPart(face_, "Fox_Nose.png", {163, 80}, {.z = 3, .anchor = {0.5f, 0}});

    scheduleOnce(&Fox_Expression::Idle, 0);
    scheduleEvery(&Fox_Expression::Idle_EB, 2.5f);
    scheduleOnce(&Fox_Expression::Set_touch, firstTouchDelay(2.5f, 0));
}

void Fox_Expression::Idle()
{
    voice_.stopCry();
    head_->setPosition({0, 0});
    trunk_->run(moveTo({0, 0}, 0.3f));
    // Tap adds to the breathing and the tail swing without ending them, so Idle meets them still
    // running. Playing them through a Track, not with run, is what keeps a second copy from piling
    // up.
    breathLoop_.play(whole_, breathe({1, 1.05f}, 0.8f));
    headLoop_.play(head_, forever(swing(0.5f, 0.5f)));
    tailLoop_.play(tail_, forever(swing(5, 0.8f)));
    leftEarLoop_.play(leftEar_, forever(swing(-2, 0.5f)));
    rightEarLoop_.play(rightEar_, forever(swing(2, 0.5f)));
}

void Fox_Expression::Idle_EB()
{
    voice_.stopCry();
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(flash(0.2f));
}

void Fox_Expression::touchBegan(Vec2 touch)
{
    // A tap counts on the face or body; the tail and paws are not tested.
    if (!hits(toLocal(touch), {face_, body_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
}

void Fox_Expression::Tap()
{
    whole_->run(jumpTo({0, 0}, 100, 1, 0.8f));
    // runAlone ends the nod and so must come before the bounce is added below. This sequence takes
    // 0.2 + 0.7 + 0.2 + 0.2 = 1.3 s, just inside the 1.5 s before Idle.
    head_->runAlone(sequence(moveTo({0, 0}, 0.2f), repeat(2, rotateTo(2, 0.15f), rotateTo(-1, 0.2f)),
                             moveTo({0, 0}, 0.2f), rotateTo(0, 0.2f)));
    head_->run(bounce(head_->position()));
    trunk_->runAlone(bounce(trunk_->position()));
    tail_->run(repeat(2, swing(-30, 0.3f)));
    leftEar_->runAlone(repeat(2, rock(10, -10, 0.3f)));
    rightEar_->runAlone(repeat(2, rock(-15, 15, 0.3f)));
    for (Sprite* limb : {leftPaw_, rightPaw_, backLeg_, frontLeg_}) {
        limb->run(repeat(2, rotateTo(3, 0.2f), rotateTo(-3, 0.3f)));
        // The waggle above ends after 1 s at -3 degrees. This second action waits until 1.5 s and
        // then straightens the limb by 1.8 s.
        limb->run(sequence(delay(1.5f), rotateTo(0, 0.3f)));
    }
    scheduleOnce(&Fox_Expression::Idle, 1.5f);
}

void Fox_Expression::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Fox_Expression::Set_touch, 2);
}

void Fox_Expression::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Fox_Expression::Set_touch, 2);
}

void Fox_Expression::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Fox_Expression::Set_touch, 3);
}

} // namespace pellowen
