/*
 * Builds the squirrel, keeps it breathing, swaying and blinking, and answers a tap with two hops,
 * waving limbs and a moving mouth. Tap replaces the breathing loop with the hops, then schedules
 * Idel_EB to restart the idle motion. Touch goes off with the tap and comes back from whichever
 * voice method runs, each after its own wait. The mouth is driven apart from the other parts, by a
 * short timer whose turn is kept in mouthState_.
 */
#include "Squirrel.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

// The sign sets which way the part swings first, so Tap gives left and right parts opposite values
// to mirror them.
Action wave(float degrees)
{
    return repeat(2, swing(degrees, 0.25f));
}

} // namespace

void Squirrel::init()
{
    addPart(this, "full-demo.png", {512, 384}, {.hidden = true});
    addShadow(this, {480, 100}, {.scale = 1.15f});
    trunk_ = addBox(this, {548, 626}, {239, 72}, {.z = 1, .anchor = {0.5f, 0}});

    tail_ = addPart(trunk_, "Squirrel__Tail.png", {188, 111}, {.anchor = {0.6f, 0.1f}});
    leftEar_ = addPart(trunk_, "Squirrel__L_Ear.png", {219, 554});
    rightEar_ = addPart(trunk_, "Squirrel__R_Ear.png", {405, 554});
    rightLeg_ = addPart(trunk_, "Squirrel__R_Leg.png", {334, 172}, {.anchor = {0.3f, 0.8f}});
    leftArm_ = addPart(trunk_, "Squirrel__Back_Hand.png", {251, 330}, {.anchor = {0.8f, 0.75f}});
    // Attached to the arm, so it follows the arm's wave; the other hand is attached in the same
    // way.
    addPart(leftArm_, "Squirrel__Top_Hand.png", {-11, -11});
    rightArm_ = addPart(trunk_, "Squirrel_New_Back_Hand.png", {363, 329}, {.anchor = {0.1f, 0.75f}});
    addPart(rightArm_, "Squirrel_New_Top_Hand.png", {143, 3}, {.anchor = {0.1f, 0.75f}});
    addPart(trunk_, "Squirrel__Body.png", {272, 217});
    addPart(trunk_, "Squirrel__0015_Face.png", {313, 516});
    addPart(trunk_, "Squirrel__Back_Part.png", {374, 501});
    addPart(trunk_, "Squirrel_0012_Back_Part.png", {255, 500});
    addPart(trunk_, "Squirrel__Eye_Ball.png", {255, 496});
    addPart(trunk_, "Squirrel__0009_Eye_Ball.png", {376, 495});
    leftBlink_ = addPart(trunk_, "Squirrel_eb_L.png", {254, 497}, {.hidden = true});
    rightBlink_ = addPart(trunk_, "Squirrel_eb_R.png", {373, 498}, {.hidden = true});
    addPart(trunk_, "Squirrel__Face_Uper_Part.png", {312, 422});
    addPart(trunk_, "Squirrel__0013_Eye_Brow.png", {313, 546});
    addPart(trunk_, "Squirrel__Nose.png", {314, 471});
    mouth_ = addPart(trunk_, "Squirrel__Mouth.png", {314, 405});
    teeth_ = addPart(trunk_, "Squirrel__Teeth.png", {314, 427}, {.anchor = {0.5f, 0.9f}});
    addPart(trunk_, "Squirrel__Uper_Part.png", {313, 435});
    addPart(trunk_, "Squirrel__Hair.png", {326, 304});
    tuft_ = addPart(trunk_, "Squirrel_0014_Hair.png", {310, 588});
    leftLeg_ = addPart(trunk_, "Squirrel__L_Leg_1.png", {204, 150}, {.anchor = {0.8f, 0.8f}});

    scheduleOnce(&Squirrel::set_touch, firstTouchDelay(2.5f, 0));
    Idel_EB();
}

// Uses runAlone because it is called again after every tap: the new loops take the place of the
// old ones, and of any hop left on the trunk.
void Squirrel::Idel()
{
    voice_.stopCry();
    trunk_->runAlone(breathe({1, 1.035f}, stepTime));
    tail_->runAlone(forever(rock(-2, 2, stepTime)));
}

void Squirrel::Idel_EB()
{
    Idel();
    // The flash comes first, so the squirrel blinks as soon as the loop starts and then every 0.2
    // + 2 = 2.2 s.
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
}

// Teeth and mouth always get the same visibility, so they appear and disappear as one.
void Squirrel::change_lips()
{
    const bool open = !mouthState_.takeTurn();
    for (Sprite* part : {teeth_, mouth_})
        part->setVisible(open);
}

void Squirrel::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}))
        return;
    audio().stopAllEffects();
    Tap();
    setTouchEnabled(false);
    Sound_Call();
}

void Squirrel::Tap()
{
    // A jump by {0, 0} rises 150 and lands where it began.
    const Action hop = jumpBy({0, 0}, 150, 1, 0.5f);
    trunk_->runAlone(hop);
    // Needs run, as a second runAlone would cancel the first hop. The 0.5 s delay equals one hop,
    // so the second starts on landing and the pair ends after 1 s.
    trunk_->run(sequence(delay(0.5f), hop));
    leftLeg_->runAlone(wave(-5));
    rightLeg_->runAlone(wave(5));
    leftArm_->runAlone(wave(50));
    rightArm_->runAlone(wave(-50));
    leftEar_->runAlone(wave(-25));
    rightEar_->runAlone(wave(25));
    tuft_->runAlone(repeat(2, pulse({1, 0.5f}, 0.25f)));
    // Touch can return after 1.5 s, before this 2 s wait is over, so a second tap may find the
    // call still pending; reschedule is used for that case.
    reschedule(&Squirrel::Idel_EB, 2);

    // Starts the turns afresh before the timer does, so that each tap's mouth movement begins on
    // the same step even if an earlier one was cut off.
    mouthState_.restart();
    reschedule(&Squirrel::change_lips, {.firstDelay = 0.2f, .interval = 0.2f, .repeats = 3});
}

// The wait before touch returns is 1.5 s for the cry, 2 s for the name and 3 s for the fact.
void Squirrel::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Squirrel::set_touch, 1.5f);
}

void Squirrel::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Squirrel::set_touch, 2);
}

void Squirrel::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Squirrel::set_touch, 3);
}

} // namespace pellowen
