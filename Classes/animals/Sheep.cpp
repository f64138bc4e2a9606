/*
 * Assembles the sheep from sprites, runs its idle loops and answers a tap with a hop and the next
 * voice line. A tap shuts touch off, and the voice methods turn it on again through a timed
 * Set_touch, so one reaction is under way at a time. Tap interrupts the ear loops and schedules
 * Idle to bring them back, while the blinking started by init carries on throughout.
 */
#include "Sheep.h"

namespace pellowen {

void Sheep::init()
{
    addShadow(this, {597, 159}, {.z = -1});
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});

    body_ = addPart(trunk, "Sheep_body.png", {593, 346});
    face_ = addPart(trunk, "Sheep_face.png", {469, 356}, {.anchor = {0.5f, 0}});
    nearForeleg_ = addPart(trunk, "Sheep_leg_1.png", {530, 291}, {.anchor = {0.5f, 1}});
    farForeleg_ = addPart(trunk, "Sheep_leg_2.png", {494, 306}, {.z = -1, .anchor = {0.5f, 1}});
    farHindLeg_ = addPart(trunk, "Sheep_leg_3.png", {670, 305}, {.z = -1, .anchor = {0.5f, 1}});
    nearHindLeg_ = addPart(trunk, "Sheep_leg_4.png", {696, 310}, {.anchor = {0.5f, 1}});
    leftEar_ = addPart(face_, "Sheep_ear_1.png", {66, 212}, {.anchor = {1, 0.5f}});
    closedLips_ = addPart(face_, "Sheep_lips line.png", {158, 49});
    openLips_ = addPart(face_, "Sheep_lips-line_2.png", {158, 49}, {.hidden = true});
    rightEar_ = addPart(face_, "Sheep_ear_2.png", {180, 233}, {.anchor = {0, 0.3f}});
    addPart(face_, "Sheep_eye_L.png", {93, 104}, {.anchor = {1, 0.5f}});
    addPart(face_, "Sheep_eye_R.png", {183, 123}, {.anchor = {0, 0.3f}});
    // The lids repeat the position and anchor of the eyes added just above, so they cover them
    // exactly when shown.
    leftBlink_ = addPart(face_, "Sheep_eb.png", {93, 104}, {.anchor = {1, 0.5f}, .hidden = true});
    rightBlink_ = addPart(face_, "Sheep_eb.png", {183, 123}, {.anchor = {0, 0.3f}, .hidden = true});
    addPart(face_, "Sheep_hair.png", {130, 242}, {.anchor = {0.5f, 0.6f}});

    scheduleOnce(&Sheep::Idle, 0);
    scheduleOnce(&Sheep::Idle_EB, 0);
    scheduleOnce(&Sheep::Set_touch, firstTouchDelay(3, 0.3f));
}

void Sheep::Idle()
{
    leftEar_->runAlone(forever(rock(-2, 2, 0.7f)));
    breathing_.play(whole_, breathe({1.019f, 1.019f}, 0.7f));
    rightEar_->runAlone(forever(swing(8, 0.7f)));
    // The two mouths share one 4.5 s cycle: the closed lips are hidden for 1 s and shown for 3.5
    // s, while the open lips flash for 1 s and wait 3.5 s. Change one timing without the other and
    // they drift apart, showing both mouths or neither.
    closedLips_->runAlone(forever(hide(), delay(1), show(), delay(3.5f)));
    openLips_->runAlone(forever(flash(1), delay(3.5f)));
}

// Scheduled by init alone and kept out of Idle, because run adds an action where runAlone
// replaces; calling this after every tap would pile up blink loops.
void Sheep::Idle_EB()
{
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(forever(delay(1.5f), flash(0.2f)));
}

void Sheep::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, face_, nearForeleg_, farForeleg_, farHindLeg_, nearHindLeg_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    // May follow Sound_Call, since the voice methods turn touch on only after a delay of 1.5 s or
    // more.
    setTouchEnabled(false);
}

void Sheep::Tap()
{
    whole_->run(jumpTo({}, 150, 1, 0.5f));
    leftEar_->runAlone(repeat(2, swing(-20, 0.2f)));
    rightEar_->runAlone(repeat(2, swing(20, 0.2f)));
    for (Sprite* leg : {nearForeleg_, nearHindLeg_})
        leg->run(repeat(2, swing(-10, 0.2f)));
    for (Sprite* leg : {farForeleg_, farHindLeg_})
        leg->run(repeat(2, swing(10, 0.2f)));
    face_->run(repeat(3, swing(-3, 0.2f)));
    scheduleOnce(&Sheep::Idle, 1.5f);
}

// Touch returns after a wait chosen for each line: 1.5 s for the cry, 2 s for the name and 3 s for
// the fact.
void Sheep::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Sheep::Set_touch, 1.5f);
}

void Sheep::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Sheep::Set_touch, 2);
}

void Sheep::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Sheep::Set_touch, 3);
}

} // namespace pellowen
