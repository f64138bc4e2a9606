/*
 * Builds the toucan, keeps its wing, tail, beak and trunk moving, and answers a tap with a hop and
 * quick flapping. The tap's movements are added over the idle loops, and Idle, called 1.5 s later,
 * replaces whatever is left with fresh loops. Touch is off from the tap until the voice method's
 * own timer turns it on again.
 */
#include "Taucan.h"

namespace pellowen {

void Taucan::init()
{
    addShadow(this, {482, 131}, {.scale = 0.8f});
    trunk_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    Layer* parts = addGroup(trunk_, {}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});
    leg1_ = addPart(parts, "Taucan_Leg1.png", {456, 193}, {.anchor = {0.8f, 1}});
    leg2_ = addPart(parts, "Taucan_Leg2.png", {534, 179}, {.anchor = {0.8f, 1}});
    tail_ = addPart(parts, "Taucan_Tail.png", {591, 265}, {.anchor = {0, 0}});
    body_ = addPart(parts, "Taucan_Body.png", {495, 413});
    wing_ = addPart(parts, "Taucan_wing.png", {432, 382}, {.anchor = {0.1f, 0.8f}});
    lowerBeak_ = addPart(parts, "Taucan_NoseLower.png", {480, 540}, {.anchor = {1, 0.8f}});
    upperBeak_ = addPart(parts, "Taucan_NoseUpper.png", {481, 565}, {.anchor = {1, 0.9f}});
    addPart(parts, "Taucan_L_White.png", {381, 613}, {.anchor = {0.1f, 0.8f}});
    addPart(parts, "Taucan_R_EyeballTry.png", {392, 598}, {.scale = {0.7f, 0.7f}})->setRotation(-30);
    addPart(parts, "Taucan_R_White.png", {450, 605});
    addPart(parts, "Taucan_R_Eyeball.png", {450, 602});
    addPart(parts, "Taucan_L_Eyebrow.png", {390, 625});
    addPart(parts, "Taucan_R_Eyebrow.png", {461, 632});
    // Each lid has the same position and anchor as the white of its eye, {381, 613} and {450,
    // 605}, and so covers it when flashed.
    leftBlink_ =
        addPart(parts, "Taucan_Eyeblink_Left.png", {381, 613}, {.anchor = {0.1f, 0.8f}, .hidden = true});
    rightBlink_ = addPart(parts, "Taucan_Eyeblink_Right.png", {450, 605}, {.hidden = true});

    scheduleOnce(&Taucan::Idle, 0);
    scheduleOnce(&Taucan::Idle_EB, 0);
    scheduleOnce(&Taucan::Set_touch, firstTouchDelay(2.5f, 0));
}

void Taucan::Idle()
{
    // Tap schedules Idle after 1.5 s, so a cry begun by that tap is stopped then, although touch
    // stays off until 3 s.
    voice_.stopCry();
    wing_->runAlone(forever(swing(10, 0.7f)));
    tail_->runAlone(forever(swing(-10, 0.7f)));
    trunk_->runAlone(breathe({1.02f, 1.02f}, 0.7f));
    // Opposite angles, 3 and -3 over the same time, make the two halves of the beak open and close
    // together.
    upperBeak_->runAlone(forever(swing(3, 0.7f)));
    lowerBeak_->runAlone(forever(swing(-3, 0.7f)));
}

// Called once, from init. The lids use run, so calling this again would add a second blink loop
// beside the first.
void Taucan::Idle_EB()
{
    voice_.stopCry();
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(forever(delay(1.5f), flash(0.15f)));
}

void Taucan::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}))
        return;
    audio().stopAllEffects();
    Tap();
    setTouchEnabled(false);
    Sound_Call();
}

void Taucan::Tap()
{
    // The target is absolute: {0, 0} is where init placed the trunk, so the hop lands at home.
    // Breathing only changes the scale and can go on meanwhile.
    trunk_->run(jumpTo({0, 0}, 150, 1, 0.6f));
    // The legs have no idle loop, so their swings simply run out; wing and tail are taken over
    // again by Idle.
    leg1_->run(repeat(2, swing(-30, 0.15f)));
    leg2_->run(repeat(2, swing(30, 0.15f)));
    wing_->run(repeat(3, swing(25, 0.13f)));
    tail_->run(repeat(3, swing(-25, 0.13f)));
    scheduleOnce(&Taucan::Idle, 1.5f);
}

// Touch comes back 3 s after the cry or the name, and 3.5 s after the fact.
void Taucan::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Taucan::Set_touch, 3);
}

void Taucan::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Taucan::Set_touch, 3);
}

void Taucan::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Taucan::Set_touch, 3.5f);
}

} // namespace pellowen
