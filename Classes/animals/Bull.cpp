/*
 * Builds a jointed bull from pictures and takes it through idling, a tap and back to idling on
 * timers. touchBegan starts Tap, which hands over to JumpBehindLegs after 0.4 s, and that
 * schedules Idle 1.2 s later, so the movement is over after 1.6 s. Touch stays off meanwhile and
 * comes back through Set_touch, which the Animal methods schedule 2.5 or 3.5 s ahead, when the
 * bull is idling again.
 */
#include "Bull.h"

namespace pellowen {
namespace {

Action heave(float degrees, float rate = 1)
{
    return sequence(easeIn(rate, rotateTo(degrees, 0.4f)), rotateTo(0, 0.2f));
}

} // namespace

void Bull::init()
{
    addShadow(this, {520, 40}, {.scale = 0.8f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{395, 519}});
    Layer* head = addGroup(whole_, {0, 0}, {.z = 1});

    leftBehindLeg_ = addPart(whole_, "Bull_BehindLeg_L.png", {480, 144}, {.anchor = {0.41f, 0.8f}});
    rightBehindLeg_ = addPart(whole_, "Bull_BehindLeg_R.png", {590, 145}, {.anchor = {0.62f, 0.8f}});
    body_ = addPart(whole_, "Bull_Body.png", {495, 221});
    tail_ = addPart(body_, "Bull_Tail.png", {15, 83}, {.z = -1, .anchor = {1, 0}});
    face_ = addPart(head, "Bull_Face.png", {449, 305}, {.anchor = {0.2f, 0}});
    addPart(face_, "Bull_Eyeball_L.png", {135, 105});
    addPart(face_, "Bull_Eyeball_R.png", {194, 127});
    leftBlink_ = addPart(face_, "Bull_Eyeblink_Left.png", {134, 102}, {.hidden = true});
    rightBlink_ = addPart(face_, "Bull_Eyeblink_Right.png", {194, 127}, {.hidden = true});
    leftFrontLeg_ = addPart(whole_, "Bull_FrontLeg_L.png", {402, 176}, {.anchor = {0.39f, 0.8f}});
    rightFrontLeg_ = addPart(whole_, "Bull_FrontLeg_R.png", {549, 189}, {.anchor = {0.62f, 0.8f}});

    Idle_EB();
    scheduleOnce(&Bull::Set_touch, firstTouchDelay(2.5f, 0));
}

void Bull::Idle()
{
    voice_.stopCry();
    face_->runAlone(forever(swing(7, 0.7f)));
    whole_->runAlone(breathe({1.01f, 1.01f}, 0.7f));
    tail_->runAlone(forever(swing(8, 0.5f)));
}

void Bull::Idle_EB()
{
    // Tap and JumpBehindLegs leave the lids alone, so the blink is started once from init and the
    // way back leads to Idle. Calling Idle_EB again would stack a second blink on each lid.
    Idle();
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(forever(delay(1.5f), flash(0.2f)));
}

void Bull::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, face_, leftBehindLeg_, rightBehindLeg_, rightFrontLeg_, leftFrontLeg_}))
        return;
    // Idling leaves exactly one action on face_. Once the jump's 0.6 s heave has ended there is
    // none until Idle runs, so the count also refuses a tap in that gap.
    if (face_->actionCount() != 1 || rightBehindLeg_->busy())
        return;
    Tap();
    setTouchEnabled(false);
    // Old sounds are stopped before Sound_Call, since the reverse order would cut off the new one.
    audio().stopAllEffects();
    Sound_Call();
}

void Bull::Tap()
{
    face_->runAlone(swing(15, 0.2f));
    whole_->runAlone(heave(-5));
    for (Sprite* leg : {leftFrontLeg_, leftBehindLeg_})
        leg->runAlone(heave(10));
    for (Sprite* leg : {rightFrontLeg_, rightBehindLeg_})
        leg->runAlone(heave(-50, 0.2f));
    scheduleOnce(&Bull::JumpBehindLegs, 0.4f);
}

void Bull::JumpBehindLegs()
{
    whole_->runAlone(together(heave(10), sequence(moveTo({0, 80}, 0.4f), moveTo({0, 0}, 0.2f))));
    for (Sprite* leg : {leftFrontLeg_, leftBehindLeg_})
        leg->run(heave(60));
    tail_->run(heave(-30));
    face_->runAlone(heave(15));
    scheduleOnce(&Bull::Idle, 1.2f);
}

void Bull::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Bull::Set_touch, 2.5f);
}

void Bull::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Bull::Set_touch, 2.5f);
}

void Bull::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Bull::Set_touch, 3.5f);
}

} // namespace pellowen
