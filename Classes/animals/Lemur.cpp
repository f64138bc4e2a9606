/*
 * Builds the lemur and runs its sway, blink and jump. init schedules Idle and the blink loop with
 * no delay, and touch a little later. A tap on one of the listed parts turns touch off, runs Tap
 * and speaks, after which the Animal methods schedule touch to return. Idle restarts the ears,
 * tail and breathing but not the face or limbs, so Tap has to bring those back to rest itself.
 */
#include "Lemur.h"

namespace pellowen {

void Lemur::init()
{
    addShadow(this, {549, 110}, {.scale = 1.2f});
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});

    tail_ = addPart(trunk, "Lemur_tail1.png", {687, 392}, {.anchor = {0.8f, 0.1f}});
    farLeg_ = addPart(trunk, "Lemur_Back_L_Leg_1.png", {715, 324}, {.anchor = {1, 1}});
    farArm_ = addPart(trunk, "Lemur_Back_R_hand_1.png", {417, 297}, {.anchor = {0.2f, 1}});
    body_ = addPart(trunk, "Lemur_Body.png", {379, 293}, {.anchor = {0, 0.5f}});
    face_ = addPart(trunk, "Lemur_Face.png", {407, 292}, {.anchor = {0.5f, 0}});
    nearArm_ = addPart(trunk, "Lemur_Front_R_Hand_1.png", {493, 266}, {.anchor = {0.2f, 1}});
    nearLeg_ = addPart(trunk, "Lemur_Front_L_Leg_1.png", {774, 370}, {.anchor = {0.8f, 1}});
    addPart(face_, "Lemur_L_Eye_Black_Part.png", {68, 81});
    addPart(face_, "Lemur_R_Eye_Black_Part.png", {186, 93});
    addPart(face_, "Lemur_L_Eye_Ball.png", {69, 77});
    addPart(face_, "Lemur_R_Eye_Ball.png", {184, 89});
    leftBlink_ = addPart(face_, "Lemur_eb_L.png", {68, 81}, {.hidden = true});
    rightBlink_ = addPart(face_, "Lemur_eb_R.png", {186, 93}, {.hidden = true});
    addPart(face_, "Lemur_Nose.png", {132, 51});
    leftEar_ = addPart(face_, "Lemur_L_Ear.png", {1, 127}, {.anchor = {0.6f, 0.4f}});
    rightEar_ = addPart(face_, "Lemur_R_Ear1.png", {213, 154}, {.anchor = {0.3f, 0.3f}});
    // Both arms use the same hand picture at the same offset. Hands and feet are children of their
    // limbs, so they follow when Tap swings them.
    for (Sprite* arm : {farArm_, nearArm_})
        addPart(arm, "Lemur_Front_R_Hand_21.png", {40, 8}, {.anchor = {1, 0.8f}});
    addPart(farLeg_, "Lemur_Front_L_Leg_2.png", {75, 17}, {.anchor = {1, 0.8f}});
    addPart(nearLeg_, "Lemur_Back_L_Leg_2.png", {84, 20}, {.anchor = {1, 0.8f}});

    scheduleOnce(&Lemur::Idle, 0);
    scheduleOnce(&Lemur::Idle_EB, 0);
    scheduleOnce(&Lemur::Set_touch, firstTouchDelay(2.5f, 0));
}

void Lemur::Idle()
{
    voice_.stopCry();
    // The ears start in opposite directions, so they mirror each other.
    leftEar_->runAlone(forever(rock(-2, 2, 0.7f)));
    whole_->runAlone(breathe(Vec2(1.019f), 0.7f));
    tail_->runAlone(forever(swing(8, 0.7f)));
    rightEar_->runAlone(forever(rock(2, -2, 0.7f)));
}

void Lemur::Idle_EB()
{
    voice_.stopCry();
    // Started once from init; Tap and Idle do not touch the lids, so the loop runs on through a
    // tap.
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(forever(delay(1.5f), flash(0.2f)));
}

void Lemur::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, tail_, farLeg_, farArm_, face_, nearArm_, nearLeg_}))
        return;
    audio().stopAllEffects();
    setTouchEnabled(false);
    Tap();
    Sound_Call();
}

void Lemur::Tap()
{
    // Plain run leaves the breathing going under the jump, which ends back at the origin after 0.5
    // seconds.
    whole_->run(jumpTo({0, 0}, 150, 1, 0.5f));
    tail_->runAlone(repeat(2, swing(-15, 0.2f)));
    for (Sprite* limb : {farArm_, farLeg_})
        limb->run(repeat(2, swing(-10, 0.2f)));
    for (Sprite* limb : {nearArm_, nearLeg_})
        limb->run(repeat(2, swing(10, 0.2f)));
    // The tilt takes 0.2 + 0.69 + 0.2 = 1.09 seconds and returns to 0 before Idle comes at 1.5.
    face_->run(sequence(rotateTo(10, 0.2f), delay(0.69f), rotateTo(0, 0.2f)));
    face_->run(repeat(3, swing(-3, 0.2f)));
    scheduleOnce(&Lemur::Idle, 1.5f);
}

// This wait and the two below are 2 seconds or more, longer than the 1.5 seconds until Idle, so
// the next tap starts from the idle sway.
void Lemur::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Lemur::Set_touch, 2.3f);
}

void Lemur::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Lemur::Set_touch, 2);
}

void Lemur::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Lemur::Set_touch, 3);
}

} // namespace pellowen
