/*
 * Gives the heron endless beak, wing, tail, breathing and blink loops in init, with small helpers
 * building the sways that init and Idle share. On a tap the voice is started, touch is turned off
 * and Tap plays a hop with wing beats, a body wobble and leg swings. Idle follows 2 s after the
 * tap, and the sound methods schedule the return of touch.
 */
#include "Heron.h"

namespace pellowen {
namespace {

constexpr float swayTime = 1;

// Turns and scales over the same period, so both parts of the sway stay together.
Action sway(float first, float second, float scale)
{
    return together(rock(first, second, swayTime), pulse(scale, swayTime));
}

Action wingSway()
{
    return sway(-6, 2, 1.02f);
}

Action tailSway()
{
    return rock(-2, 2, swayTime);
}

Action breath()
{
    return pulse({1, 1.03f}, swayTime);
}

} // namespace

void Heron::init()
{
    addShadow(this, {484, 89}, {.scale = 0.8f});
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_);

    leg1_ = addPart(trunk, "Heron_stand_leg.png", {460, 69}, {.z = 1, .anchor = {0.5f, 0}});
    leg2_ = addPart(trunk, "Heron_stand_leg.png", {483, 69}, {.z = 1, .anchor = {0.5f, 0}});
    body_ = addPart(trunk, "Heron_Body.png", {424, 697}, {.z = 1, .anchor = {0, 1}});
    Sprite* upperBeak = addPart(body_, "Heron_beak_1.png", {184, 335}, {.z = 1, .anchor = {0, 1}});
    Sprite* lowerBeak = addPart(body_, "Heron_beak_2.png", {184, 335}, {.z = 1, .anchor = {0, 1}});
    addPart(body_, "Heron_eye_white_part.png", {180, 349}, {.z = 1});
    Sprite* eye = addPart(body_, "Heron_eyeball.png", {183, 346}, {.z = 1});
    wing_ = addPart(body_, "Heron_wing.png", {133, 198}, {.z = 1, .anchor = {1, 0.9f}});
    // The offset is taken from the wing's centre: a 200 by 300 wing would put the tail at (30,
    // 20). As a child of the wing, the tail follows each flap.
    tail_ = addPart(wing_, "Heron_tail.png", wing_->size() / 2.f - Vec2{70, 130},
                    {.z = -1, .anchor = {0.7f, 0.1f}});
    addPart(body_, "Heron_leg_up_part.png", {30, 40}, {.z = -1});

    // The two beak halves share a position and anchor but rock in opposite directions, which opens
    // and closes the beak at that hinge.
    upperBeak->run(forever(sway(-6, 0, 1.05f)));
    lowerBeak->run(forever(sway(3, -3, 1.05f)));
    wing_->run(forever(wingSway()));
    tail_->run(forever(tailSway()));
    eye->run(forever(delay(2.5f), hide(), delay(0.2f), show()));
    whole_->run(forever(breath()));
    scheduleOnce(&Heron::Set_touch, firstTouchDelay(2.5f, 0.3f));
}

void Heron::Idle()
{
    voice_.stopCry();
    wing_->run(wingSway());
    tail_->run(tailSway());
    whole_->run(breath());
}

void Heron::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}) || body_->busy())
        return;
    audio().stopAllEffects();
    Sound_Call();
    setTouchEnabled(false);
    Tap();
}

void Heron::Tap()
{
    scheduleOnce(&Heron::Idle, 2);
    // The jump changes position while the breathing loop changes scale, so the two can run side by
    // side.
    whole_->run(jumpTo({0, 0}, 70, 1, 0.5f));
    wing_->setRotation(0);
    wing_->runAlone(atSpeed(1.6f, repeat(3, rock(15, -8, 0.5f))));
    // The wobble is 0.35 + 0.3 + 0.35 = 1 s of moves at 1.8 times speed, so about 0.56 s. While it
    // runs, body_ is busy and touchBegan turns taps away.
    body_->runAlone(atSpeed(1.8f, sequence(rotateTo(2, 0.35f), rotateTo(-2, 0.3f), rotateTo(0, 0.35f))));
    for (Sprite* leg : {leg1_, leg2_})
        leg->run(atSpeed(1.8f, sequence(rock(-4, 3, 0.3f), rotateTo(0, 0.4f))));
}

void Heron::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Heron::Set_touch, 2);
}

void Heron::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Heron::Set_touch, 2);
}

void Heron::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Heron::Set_touch, 3.3f);
}

} // namespace pellowen
