/*
 * Runs the goose from repeating timers: short one-shot idle moves are started afresh on each tick
 * instead of looping forever. A tap takes the Idle timer away, plays the flap and double jump, and
 * has Call_Idel set the timers up again a second later. Moves of the head, trunk and whole figure
 * are based on positions recorded in init, so repeated shifts do not drift.
 */
#include "Goose.h"

#include "ImageChange.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;

Action bend()
{
    return together(pulse({1, 0.8f}, 0.1f), swing(-3, 0.1f));
}

} // namespace

void Goose::init()
{
    addShadow(this, {451, 110}, {.scale = 0.85f});
    whole_ = addGroup(this, {0, 0}, {.z = 100});
    trunk_ = addBox(whole_, {400, 400}, {232, 164}, {.z = 2});
    head_ = addBox(whole_, {230, 180}, {441, 555}, {.z = 3, .anchor = {0.3f, 0}});

    addPart(trunk_, "Goose_body.png", {201, 200}, {.z = 2});
    wing_ = addPart(trunk_, "Goose_wing.png", {299, 249}, {.z = 2, .anchor = {0.85f, 1}});
    beak_ = addPart(head_, "Goose_beaker.png", {170, 130});
    addPart(head_, "Goose_face.png", {85, 76});
    addPart(head_, "Goose_eye_whitepart.png", {117, 153});
    addPart(head_, "Goose_eyeball.png", {118, 152});
    blink_ = addPart(head_, "Goose_eyeBlink.png", {118, 153}, {.hidden = true});
    rightLeg_ = addPart(whole_, "Goose_R_leg.png", {462, 200}, {.z = 1, .anchor = {0.3f, 1}});
    leftLeg_ = addPart(whole_, "Goose_L_leg.png", {424, 193}, {.z = 3, .anchor = {0.4f, 1}});
    // Must come after the parts are placed and before Idle or Tap runs, since both read these
    // positions.
    restPositions_.record({head_, trunk_, whole_});

    Call_Idel();
    scheduleOnce(&Goose::Set_touch, firstTouchDelay(2.5f, 0));
}

void Goose::Idle()
{
    voice_.stopCry();
    // Of the remainders 0 to 10, four (0, 3, 6 and 9) pass the test, so the beak shuts on about
    // 36% of ticks.
    if (random32() % 11 % 3 == 0)
        beak_->run(sequence(ImageChange::create("Goose_beaker_close.png"), delay(stepTime),
                            ImageChange::create("Goose_beaker.png")));
    head_->run(swing(3, stepTime));
    for (Layer* part : {head_, trunk_})
        part->run(softShift(restPositions_[part], {2, 3}, stepTime));
    wing_->run(swing(-5, stepTime));
}

void Goose::Call_Idel()
{
    scheduleEvery(&Goose::Idle, 2 * stepTime);
    scheduleEvery(&Goose::Idle_EB, 6 * stepTime);
}

void Goose::touchBegan(Vec2 touch)
{
    // The right leg is animated only by Tap, so a busy leg means the last tap is still playing.
    if (!hits(toLocal(touch), {trunk_, head_}) || rightLeg_->busy())
        return;
    unschedule(&Goose::Idle);
    Tap();
    reschedule(&Goose::Call_Idel, 1);
    setTouchEnabled(false);
    audio().stopAllEffects();
    Sound_Call();
}

void Goose::Tap()
{
    voice_.stopCry();
    wing_->runAlone(repeat(2, swing(45, 0.2f)));
    // The head is cleared first and its shift added afterwards with run; in the other order
    // runAlone would throw the shift away.
    head_->runAlone(swing(3, stepTime));
    for (Layer* part : {head_, trunk_})
        part->run(repeat(2, softShift(restPositions_[part], {2, 3}, 0.2f)));
    // The pause follows the bend on the right leg and precedes it on the left, so the legs take
    // turns.
    rightLeg_->runAlone(repeat(2, bend(), delay(0.2f)));
    leftLeg_->runAlone(repeat(2, delay(0.2f), bend()));
    whole_->run(repeat(2, jumpTo(restPositions_[whole_], 150, 1, 0.4f)));
}

void Goose::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Goose::Set_touch, 1.5f);
}

void Goose::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Goose::Set_touch, 1.5f);
}

void Goose::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Goose::Set_touch, 3.5f);
}

} // namespace pellowen
