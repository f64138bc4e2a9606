/*
 * Assembles the koala and switches it between breathing with a moving mouth and a burst of hops.
 * Idel starts a repeating timer that drives change_mouth, and Tap removes that timer until Idel
 * sets it again 2 seconds later. After a tap, touch stays off until one of the Animal methods
 * brings it back.
 */
#include "Koala.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

} // namespace

void Koala::init()
{
    addShadow(this, {508, 130});
    trunk_ = addBox(this, {479, 542}, {272, 112}, {.z = 1, .anchor = {0.5f, 0}});
    leftLeg_ = addPart(trunk_, "Koala_Part_14.png", {133, 171}, {.anchor = {0.7f, 1}});
    rightLeg_ = addPart(trunk_, "Koala_Part_15.png", {339, 172}, {.anchor = {0.3f, 1}});
    addPart(trunk_, "Koala_Part_13.png", {236, 160});
    addPart(trunk_, "Koala_Part_12.png", {235, 299}, {.anchor = {0.5f, 1}});
    addPart(trunk_, "Koala_Part_11.png", {222, 290}, {.anchor = {0.5f, 1}});

    head_ = addBox(this, {305, 294}, {347, 362}, {.z = 1, .anchor = {0.5f, 0}});
    leftEar_ = addPart(head_, "Koala_Part_10.png", {100, 170}, {.anchor = {1, 0.5f}});
    rightEar_ = addPart(head_, "Koala_Part_9.png", {220, 172}, {.anchor = {0, 0.5f}});
    addPart(head_, "Koala_Part_8.png", {152.5f, 147});
    addPart(head_, "Koala_Part_1.png", {118, 147});
    addPart(head_, "Koala_Part_2.png", {134, 231});
    openMouth_ = addPart(head_, "Koala_Part_3.png", {126, 70});
    closedMouth_ = addPart(head_, "Koala_Part_close.png", {126, 93}, {.hidden = true});
    addPart(head_, "Koala_Part_5.png", {64, 178});
    addPart(head_, "Koala_Part_7.png", {185, 177});
    addPart(head_, "Koala_Part_4.png", {80, 182});
    addPart(head_, "Koala_Part_6.png", {188, 176});
    rightBlink_ = addPart(head_, "Koala_Eyeblink_Right.png", {181, 180}, {.hidden = true});
    leftBlink_ = addPart(head_, "Koala_Eyeblink_Left.png", {73, 183}, {.hidden = true});

    Idel_EB();
    // The shift is relative to the current position, so running it a second time would lower the
    // koala by another 100.
    setY(position().y - 100);
    scheduleOnce(&Koala::set_touch, firstTouchDelay(2.5f, 0));
}

void Koala::Idel()
{
    voice_.stopCry();
    trunk_->runAlone(breathe({1, 1.035f}, stepTime));
    head_->runAlone(breathe({1, 1.04f}, stepTime));
    // The mouth state and its timer start afresh together; the first change comes after 1 second
    // and later ones every 2.
    mouthState_.restart();
    reschedule(&Koala::change_mouth, {.firstDelay = 1, .interval = 2});
}

void Koala::Idel_EB()
{
    Idel();
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(forever(flash(0.2f), delay(2)));
}

void Koala::change_mouth()
{
    showMouth(!mouthState_.takeTurn());
}

// Sets both sprites from one flag, so exactly one mouth is visible. init starts in the same state,
// with the open one showing.
void Koala::showMouth(bool open)
{
    openMouth_->setVisible(open);
    closedMouth_->setVisible(!open);
}

void Koala::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}))
        return;
    audio().stopAllEffects();
    Sound_Call();
    Tap();
    setTouchEnabled(false);
}

void Koala::Tap()
{
    // Without this the timer could close the mouth in the middle of the hops.
    unschedule(&Koala::change_mouth);
    showMouth(true);
    for (Layer* group : {trunk_, head_}) {
        // The first hop replaces the breathing. The next three are added with delays, so they
        // start at 0.33, 0.67 and 1 second and the last lands at 1.33. Trunk and head are separate
        // groups and need the same hops to stay together.
        group->runAlone(jumpBy({0, 0}, 140, 1, 0.33f));
        for (const float wait : {0.33f, 0.67f, 1.0f})
            group->run(sequence(delay(wait), jumpBy({0, 0}, 165, 1, 0.33f)));
    }
    // Runs after the loop, whose runAlone would drop it. The turns add up to -10 + 10 + 10 - 10 =
    // 0, so the head ends as it began.
    head_->run(
        sequence(rotateBy(-10, 0.25f), rotateBy(10, 0.25f), rotateBy(10, 0.25f), rotateBy(-10, 0.25f)));
    for (Sprite* part : {leftEar_, rightLeg_})
        part->runAlone(repeat(3, swing(20, 0.25f)));
    for (Sprite* part : {rightEar_, leftLeg_})
        part->runAlone(repeat(3, swing(-20, 0.25f)));
    reschedule(&Koala::Idel, 2);
}

void Koala::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Koala::set_touch, 2);
}

void Koala::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Koala::set_touch, 2);
}

void Koala::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Koala::set_touch, 3);
}

} // namespace pellowen
