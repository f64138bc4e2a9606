/*
 * Keeps the puppet breathing and blinking in endless loops, and uses the touch switch as its lock:
 * touchBegan turns touch off, and the Animal methods, which Voice can reach as a friend, turn it
 * on again after 2 or 3 s. Tap lays its moves over the loops and then schedules Idle to start the
 * breathing afresh.
 */
#include "Peacock.h"

namespace pellowen {

void Peacock::init()
{
    addShadow(this, {511, 125}, {.scale = 0.7f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});

    outerFan_ =
        addPart(trunk, "Peacock_BackWing2.png", {498, 458}, {.anchor = {0.5f, 0.6f}, .scale = Vec2(0.9f)});
    innerFan_ = addPart(trunk, "Peacock_BackWing1.png", {500, 410}, {.anchor = {0.5f, 0.6f}});
    skirt_ = addPart(trunk, "Peacock_Lower_wing.png", {516, 224}, {.anchor = {0.5f, 0.6f}});
    addPart(trunk, "peacock_leg_R.png", {537, 205}, {.anchor = {0.5f, 1}});
    addPart(trunk, "Peacock_leg_L.png", {474, 205}, {.anchor = {0.5f, 1}});
    body_ = addPart(trunk, "Peacock_Body.png", {507, 325});
    face_ = addPart(trunk, "Peacock_Face.png", {495, 460}, {.anchor = {0.5f, 0}});
    addPart(face_, "Peacock_EyeWhiteL.png", {31, 43});
    addPart(face_, "Peacock_EyeWhiteR.png", {98, 53});
    addPart(face_, "Peacock_EyeBallL.png", {31, 43});
    addPart(face_, "Peacock_EyeBallR.png", {98, 53});
    leftBlink_ = addPart(face_, "Peacock_Eyeblink_Left.png", {31, 43}, {.hidden = true});
    rightBlink_ = addPart(face_, "Peacock_Eyeblink_Right.png", {98, 53}, {.hidden = true});
    addPart(face_, "Peacock_Nose.png", {66, 54}, {.anchor = {0.5f, 1}});
    leftWing_ = addPart(trunk, "Peacock_L_Hand.png", {477, 363}, {.anchor = {1, 1}});
    // Reuses the left wing's picture, mirrored by the -1 in x.
    rightWing_ = addPart(trunk, "Peacock_L_Hand.png", {628, 372}, {.anchor = {0, 1}, .scale = {-1, 1}});

    scheduleOnce(&Peacock::Idle_EB, 0);
    scheduleOnce(&Peacock::Idle, 0);
    scheduleOnce(&Peacock::Set_touch, firstTouchDelay(2.5f, 0));
}

// Runs again after every tap, hence runAlone: the new endless breathing replaces the old one
// instead of piling up on it.
void Peacock::Idle()
{
    voice_.stopCry();
    whole_->runAlone(breathe(Vec2(1.019f), 0.7f));
}

// Scheduled once, by init, since a second call would add another endless loop to the same lids.
void Peacock::Idle_EB()
{
    voice_.stopCry();
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(forever(delay(1.5f), flash(0.2f)));
}

void Peacock::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, face_, outerFan_, innerFan_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
}

void Peacock::Tap()
{
    whole_->run(jumpTo({0, 0}, 100, 2, 1.3f));
    face_->run(repeat(3, swing(15, 0.2f)));
    // The outer fan and the skirt turn against the inner fan, -10 degrees to its 10.
    for (Sprite* part : {leftWing_, rightWing_, outerFan_, skirt_})
        part->run(repeat(5, swing(-10, 0.15f)));
    innerFan_->run(repeat(5, swing(10, 0.15f)));
    // The jump takes 1.3 s, so the runAlone in Idle finds it finished.
    scheduleOnce(&Peacock::Idle, 1.5f);
}

void Peacock::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Peacock::Set_touch, 2);
}

void Peacock::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Peacock::Set_touch, 2);
}

void Peacock::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Peacock::Set_touch, 3);
}

} // namespace pellowen
