/*
 * Assembles the jaguar and runs its idle, blink and tap animations. init schedules Idle, the blink
 * loop and the first enabling of touch. A tap on the body or face runs Tap, speaks through the
 * voice and turns touch off. The three Animal methods start a sound and also schedule touch to
 * come back, so a tap that reached none of them would leave the jaguar deaf to touch.
 */
#include "Jaguar.h"

namespace pellowen {

void Jaguar::init()
{
    addShadow(this, {605, 143}, {.scale = 1.1f});
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    trunk_ = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});

    addPart(trunk_, "Jaguar_Front_Leg_1.png", {540, 213}, {.anchor = {0.8f, 0.8f}});
    tail_ = addPart(trunk_, "Jaguar_Tail.png", {729, 185}, {.anchor = {0.4f, 1}});
    body_ = addPart(trunk_, "Jaguar_Body.png", {616, 395}, {.anchor = {0.5f, 1}});
    addPart(trunk_, "Jaguar_Back_Leg_3.png", {712, 298}, {.anchor = {0.7f, 1}});
    addPart(trunk_, "Jaguar_Front_Leg_2.png", {670, 299}, {.anchor = {1, 0.7f}});
    face_ = addPart(trunk_, "Jaguar_Face.png", {520, 346}, {.anchor = {0.5f, 0}});
    addPart(face_, "Jaguar_Eye_White_Part.png", {234, 177});
    addPart(face_, "Jaguar_Eye_Ball_Left_Side.png", {125, 154});
    addPart(face_, "Jaguar_Eye_Ball_Right_Side.png", {342, 154});
    ears_ = addPart(face_, "Jaguar_Ear.png", {246, 291}, {.z = -1});
    leftBlink_ = addPart(face_, "Jaguar_Eyeblink_Left.png", {134, 167}, {.hidden = true});
    rightBlink_ = addPart(face_, "Jaguar_Eyeblink_Right.png", {338, 178}, {.hidden = true});
    addPart(face_, "Jaguar_Mouth.png", {234, 72});
    openMouth_ = addPart(face_, "Jaguar_Mouth_Open.png", {234, 72}, {.hidden = true});
    nose_ = addPart(face_, "Jaguar_Nose.png", {231, 113});

    scheduleOnce(&Jaguar::Idle, 0);
    scheduleOnce(&Jaguar::Idle_EB, 2.5f);
    scheduleOnce(&Jaguar::Set_touch, firstTouchDelay(2.5f, 0.3f));
}

void Jaguar::Idle()
{
    voice_.stopCry();
    openMouth_->runAlone(forever(delay(3), flash(1)));
    tail_->runAlone(forever(swing(8, 0.6f)));
    face_->runAlone(forever(swing(2, 0.6f)));
    whole_->runAlone(breathe(Vec2(1.01f), 0.7f));
}

void Jaguar::Idle_EB()
{
    voice_.stopCry();
    // init schedules this method once and Tap leaves the lids alone, so a plain run does not stack
    // loops.
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(forever(delay(1.5f), flash(0.2f)));
}

void Jaguar::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, face_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
}

void Jaguar::Tap()
{
    // The idle loop may be cut off while the open mouth is showing, so it is hidden before the
    // roar's 0.4 second lead-in.
    openMouth_->setVisible(false);
    openMouth_->runAlone(sequence(delay(0.4f), flash(0.8f)));
    face_->runAlone(sequence(rotateTo(10, 0.2f), delay(0.6f), rotateTo(0, 0.2f)));
    // Five rounds of 0.2 seconds match the 1 second head turn above, and the last move ends on the
    // position given in init.
    face_->run(repeat(5, moveTo({520, 335}, 0.1f), moveTo({520, 346}, 0.1f)));
    face_->run(repeat(5, pulse({1.01f, 1}, 0.1f)));
    whole_->run(jumpTo({0, 0}, 100, 1, 0.4f));
    tail_->run(repeat(5, swing(8, 0.2f)));
    const Vec2 start = trunk_->position();
    trunk_->run(repeat(3, moveTo(start - Vec2{0, 5}, 0.2f), moveTo(start + Vec2{0, 5}, 0.2f)));
    // The shake takes 3 x 0.4 = 1.2 seconds and leaves trunk_ 5 units above its start. Both groups
    // are therefore brought back to the origin from 1.5 to 1.7 seconds, before Idle returns at 2.
    for (Layer* group : {whole_, trunk_})
        group->run(sequence(delay(1.5f), moveTo({0, 0}, 0.2f)));
    ears_->run(repeat(3, pulse(0.95f, 0.1f)));
    nose_->run(repeat(2, pulse(0.98f, 0.1f)));
    scheduleOnce(&Jaguar::Idle, 2);
}

// The wait before touch returns is at least as long as Tap's 2 second wait for Idle.
void Jaguar::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Jaguar::Set_touch, 2);
}

void Jaguar::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Jaguar::Set_touch, 2);
}

void Jaguar::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Jaguar::Set_touch, 3);
}

} // namespace pellowen
