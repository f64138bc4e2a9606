/*
 * Starts endless loops for the wing, tail, beak, breathing and blinks, and lets a tap lay short
 * moves over them. Touch is off from the tap until Set_touch runs, which the three Animal methods
 * schedule after 2 to 3.5 s; Voice can call them as a friend. The moves in Tap are finite, and
 * Idle follows 1.5 s later to set its loops going afresh.
 */
#include "Pigeon.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.7f;

} // namespace

void Pigeon::init()
{
    addShadow(this, {381, 205}, {.scale = 0.7f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* front = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});

    leg1_ = addPart(front, "Pigeon_Leg1.png", {340, 249}, {.anchor = {0.5f, 1}});
    leg2_ = addPart(front, "Pigeon_Leg2.png", {412, 237}, {.anchor = {0.5f, 1}});
    tail_ = addPart(front, "Pigeon_tail.png", {555, 291}, {.anchor = {0.3f, 0.8f}});
    body_ = addPart(front, "Pigeon_Body.png", {454, 402});
    wing_ = addPart(front, "Pigeon_Wing.png", {379, 412}, {.anchor = {0.2f, 0.8f}});
    Sprite* head = addPart(front, "Pigeon_head.png", {387, 540}, {.anchor = {1, 0.5f}});
    addPart(head, "Pigeon_L_White.png", {60, 61});
    addPart(head, "Pigeon_R_White.png", {10, 60});
    addPart(head, "Pigeon_L_EyeBall.png", {59, 59});
    addPart(head, "Pigeon_R_EyeBall.png", {10, 60});
    // The picture names give the other side: leftBlink_ lies at {60, 61}, right over
    // Pigeon_L_White.png.
    leftBlink_ = addPart(head, "Pigeon_Eyeblink_Right.png", {60, 61}, {.hidden = true});
    rightBlink_ = addPart(head, "Pigeon_Eyeblink_Left.png", {10, 60}, {.hidden = true});
    lowerBeak_ = addPart(head, "Pigeon_Beak_Down_Part.png", {46, 42}, {.anchor = {1, 1}});
    upperBeak_ = addPart(head, "Pigeon_Beak_Up_Part.png", {50, 56}, {.anchor = {1, 1}});

    scheduleOnce(&Pigeon::Idle, 0);
    scheduleOnce(&Pigeon::Idle_EB, 0);
    scheduleOnce(&Pigeon::Set_touch, firstTouchDelay(2.5f, 0));
}

// Comes back after every tap, so the loops are started with runAlone; with run, a second endless
// loop would join the first.
void Pigeon::Idle()
{
    voice_.stopCry();
    wing_->runAlone(forever(swing(10, stepTime)));
    tail_->runAlone(forever(swing(-10, stepTime)));
    whole_->runAlone(breathe({1.02f, 1.02f}, stepTime));
    upperBeak_->runAlone(forever(swing(3, stepTime)));
    lowerBeak_->runAlone(forever(swing(-3, stepTime)));
}

// Here run is enough, because init schedules this once and Tap leaves it out.
void Pigeon::Idle_EB()
{
    voice_.stopCry();
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(forever(delay(1.5f), flash(0.2f)));
}

void Pigeon::touchBegan(Vec2 touch)
{
    // body_ alone takes taps; one on the head or tail counts where it also falls on the body's
    // area.
    if (!hits(toLocal(touch), {body_}))
        return;
    Tap();
    setTouchEnabled(false);
    audio().stopAllEffects();
    Sound_Call();
}

void Pigeon::Tap()
{
    // Lands on {0, 0}, the place init gave whole_, after 0.6 s, well before the Idle scheduled
    // below.
    whole_->run(jumpTo({0, 0}, 150, 1, 0.6f));
    leg1_->run(repeat(2, swing(-30, 0.15f)));
    leg2_->run(repeat(2, swing(30, 0.15f)));
    wing_->run(repeat(3, swing(25, 0.13f)));
    tail_->run(repeat(3, swing(-25, 0.13f)));
    scheduleOnce(&Pigeon::Idle, 1.5f);
}

void Pigeon::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Pigeon::Set_touch, 2);
}

void Pigeon::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Pigeon::Set_touch, 3);
}

void Pigeon::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Pigeon::Set_touch, 3.5f);
}

} // namespace pellowen
