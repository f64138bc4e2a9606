/*
 * Builds a seagull that sways and snaps its beak on timers, and flaps, hops and treads when
 * touched. Call_Idel runs the sway and the blink; a touch removes the sway timer, starts Tap and
 * brings Call_Idel back after 1 second. Touches are held off in two ways, by turning touch off
 * until a voice method schedules Set_touch and by checking that rightLeg_ has finished treading.
 */
#include "Seagull.h"

#include "ImageChange.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.3f;

/// Draws a leg up and puts it down again.
Action tread(float liftTime, float lowerTime)
{
    // Each half lasts as long as its slower action. With tread(0.2, 0.15) the lowering still takes
    // 0.2 because of the turn, so a full tread is 0.4 seconds.
    return sequence(together(scaleTo({1, 0.8f}, liftTime), rotateTo(-3, 0.2f)),
                    together(scaleTo(1, lowerTime), rotateTo(0, 0.2f)));
}

} // namespace

void Seagull::init()
{
    addShadow(this, {564, 132}, {.scale = 0.7f});
    whole_ = addGroup(this, {}, {.z = 100});
    upperBody_ = addGroup(whole_, {}, {.z = 100});
    trunk_ = addBox(upperBody_, {490, 370}, {196, 96}, {.z = 2});
    head_ = addBox(upperBody_, {230, 130}, {457, 462}, {.z = 3});

    tail_ = addPart(trunk_, "Seagull_tail.png", {272, 147}, {.z = 1, .anchor = {1, 1}});
    addPart(trunk_, "Seagull_body.png", {324, 250}, {.z = 2});
    wing_ = addPart(trunk_, "Seagull_wing.png", {355, 306}, {.z = 2, .anchor = {0.9f, 0.9f}});
    addPart(head_, "Seagull_face.png", {115, 60});
    beak_ = addPart(head_, "Seagull_beaker.png", {177, 45});
    addPart(head_, "Seagull_eye_whitepart.png", {130, 65});
    eye_ = addPart(head_, "Seagull_eyeball.png", {130, 68});
    blink_ = addPart(head_, "Seagull_eyeBlink.png", {125, 71}, {.hidden = true});
    // The legs hang from whole_, beside upperBody_, so the idle sway leaves the feet planted while
    // the hop lifts everything under whole_.
    rightLeg_ = addPart(whole_, "Seagull_R_leg.png", {543, 197}, {.z = 1, .anchor = {0.1f, 1}});
    leftLeg_ = addPart(whole_, "Seagull_L_leg.png", {503, 182}, {.z = 1, .anchor = {0.1f, 1}});
    restPositions_.record({whole_, upperBody_, trunk_, head_});

    Call_Idel();
    scheduleOnce(&Seagull::Set_touch, firstTouchDelay(2.5f, 0));
}

void Seagull::Call_Idel()
{
    scheduleEvery(&Seagull::Idle, 2 * stepTime);
    scheduleEvery(&Seagull::Idle_EB, 6 * stepTime);
}

void Seagull::Idle()
{
    voice_.stopCry();
    // Shows the closed beak for 0.3 seconds, then restores the picture init loaded. Unscheduling
    // Idle doesn't break off a running sequence, so a touch doesn't leave the beak shut.
    beak_->run(sequence(ImageChange::create("Seagull_beaker_Close.png"), delay(stepTime),
                        ImageChange::create("Seagull_beaker.png")));
    head_->setAnchor({0.5f, 0});
    head_->run(together(swing(5, stepTime), softShift(restPositions_[head_], {-1, -3}, stepTime)));
    upperBody_->run(softShift(restPositions_[upperBody_], {2, 3}, stepTime));
    wing_->run(swing(-5, stepTime));
    tail_->run(swing(8, stepTime));
}

void Seagull::Idle_EB()
{
    voice_.stopCry();
    blink_->run(flash(0.2f));
}

void Seagull::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_, head_}) || rightLeg_->busy())
        return;
    // Idle tells voice_ to stop the cry, so its timer has to go before Sound_Call or the next sway
    // could silence a cry just begun.
    unschedule(&Seagull::Idle);
    Tap();
    setTouchEnabled(false);
    reschedule(&Seagull::Call_Idel, 1);
    // Effects are stopped before Sound_Call, so that the new clip isn't stopped with the old ones.
    audio().stopAllEffects();
    Sound_Call();
}

void Seagull::Tap()
{
    head_->setAnchor({0.5f, 0});
    wing_->runAlone(repeat(2, swing(30, 0.2f)));
    tail_->runAlone(repeat(2, swing(5, 0.2f)));
    head_->runAlone(together(swing(7, 0.4f), softShift(restPositions_[head_], {3, -2}, 0.4f)));
    trunk_->run(softShift(restPositions_[trunk_], {1, -2}, 0.4f));
    eye_->runAlone(softPulse({1.1f, 1.1f}, 0.4f));
    // Both legs take 2 * (0.4 + 0.2) = 1.2 seconds, but the left waits first, so it runs 0.2
    // behind the right.
    rightLeg_->runAlone(repeat(2, tread(0.2f, 0.15f), delay(0.2f)));
    leftLeg_->runAlone(repeat(2, delay(0.2f), tread(0.15f, 0.2f)));
    // Must stay below the runAlone on head_, which would otherwise discard this pulse.
    for (Layer* part : {trunk_, head_})
        part->run(softPulse({1, 1.1f}, 0.4f));
    whole_->run(jumpTo(restPositions_[whole_], 200, 1, 0.4f));
}

void Seagull::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Seagull::Set_touch, 2.5f);
}

void Seagull::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Seagull::Set_touch, 2.5f);
}

void Seagull::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Seagull::Set_touch, 4.5f);
}

} // namespace pellowen
