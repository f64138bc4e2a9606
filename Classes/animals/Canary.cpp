/*
 * Flies a canary off one side and back in from the other by moving the entire layer, while its
 * legs, wings and beak move on their own. The Animal methods turn touch back on after 3 or 4 s,
 * but the flight takes flightTime, 6 s. A tap can therefore land in mid-flight, and Idel_EB, due
 * at the end, is rescheduled rather than added a second time.
 */
#include "Canary.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float flightTime = 6;

} // namespace

void Canary::init()
{
    trunk_ = addBox(this, {328, 285}, {362, 143}, {.z = 1, .anchor = {0.5f, 0}});
    addShadow(trunk_, {162, -23});
    tail_ = addPart(trunk_, "Canary_0008_tail.png", {230, 159}, {.anchor = {0, 0.3f}});
    rightLeg_ = addPart(trunk_, "Canary_0011_R-leg.png", {143, 60}, {.anchor = {0.7f, 1}});
    leftLeg_ = addPart(trunk_, "Canary_0006_l-leg.png", {204, 70}, {.anchor = {0.7f, 1}});
    backWing_ = addPart(trunk_, "Canary_Back_Wings_2.png", {26, 148}, {.anchor = {0, 1}});
    addPart(trunk_, "Canary_Body.png", {140, 169});
    upperWing_ = addPart(trunk_, "Canary_Uper_Wings_1.png", {129, 249}, {.anchor = {0, 1}});
    head_ = addBox(this, {326, 304}, {293, 333}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(head_, "Canary_0007_l-eyebrow.png", {163, 152});
    addPart(head_, "Canary_0001_l-eye-w.png", {153, 145});
    addPart(head_, "Canary_0003_r-eye-w.png", {52, 148});
    addPart(head_, "Canary_0002_r-eyeball.png", {53, 140});
    addPart(head_, "Canary_0000_l-eyeball.png", {148, 138});
    rightBlink_ = addPart(head_, "Canary_Eyeblink_Right.png", {148, 149}, {.hidden = true});
    leftBlink_ = addPart(head_, "Canary_Eyeblink_Left.png", {52, 151}, {.hidden = true});
    beak_ = addPart(head_, "Canary_0004_beak.png", {80, 54});

    Idel_EB();
    scheduleOnce(&Canary::set_touch, firstTouchDelay(2.5f, 0));
}

void Canary::Idel()
{
    voice_.stopCry();
    // Both groups settle at a scale of 0.8, not 1; only the height grows, to 0.835, on each
    // breath.
    for (Layer* group : {trunk_, head_})
        group->runAlone(forever(scaleTo({0.8f, 0.835f}, stepTime), scaleTo(0.8f, stepTime)));
    tail_->runAlone(forever(rock(-5, 5, stepTime)));
    // Has to follow the loop above, whose runAlone would wipe this swing.
    head_->run(forever(swing(5, 0.5f)));
}

void Canary::Idel_EB()
{
    Idel();
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
}

void Canary::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {head_, trunk_}))
        return;
    Tap();
    Sound_Call();
    setTouchEnabled(false);
}

void Canary::Tap()
{
    head_->run(repeat(6, swing(-10, 0.5f)));
    const float y = position().y;
    // Going out takes 2 s, the jump to x 1024 no time and the way back 4 s, which together make up
    // flightTime.
    run(sequence(moveTo({-750, y}, 2), place({1024, y}), moveTo({0, y}, 4)));
    mouthState_.restart();
    schedule(&Canary::change_break, {.firstDelay = 0.2f, .interval = 0.2f, .repeats = 18});

    // These turns are relative, so a kick cut off 6 degrees out would shift the later ones by 6 as
    // well. The loop below zeroes the angle for that reason.
    const Action kick = sequence(rotateBy(10, 0.1f), rotateBy(-10, 0.1f));
    // A kick of 0.2 s and a rest of 0.2 s, 15 times over, fill the 6 s. The left leg rests first,
    // so the legs kick in turn.
    rightLeg_->runAlone(repeat(15, kick, delay(0.2f)));
    leftLeg_->runAlone(repeat(15, delay(0.2f), kick));
    for (Sprite* leg : {rightLeg_, leftLeg_}) {
        // A tap in flight may have cut a kick short.
        leg->setRotation(0);
        leg->setScale(0.5f);
        // Restores full size at the end of the flight. A new tap's runAlone drops the earlier
        // wait, so the legs do not grow back halfway.
        leg->run(sequence(delay(flightTime), scaleTo(1, 0)));
    }
    for (Sprite* wing : {backWing_, upperWing_})
        wing->runAlone(repeat(21, swing(-40, 0.15f)));
    reschedule(&Canary::Idel_EB, flightTime);
}

void Canary::change_break()
{
    beak_->showPicture(mouthState_.takeTurn() ? "Canary_break_close.png" : "Canary_break_Open.png");
}

void Canary::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Canary::set_touch, 3);
}

void Canary::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Canary::set_touch, 3);
}

void Canary::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Canary::set_touch, 4);
}

} // namespace pellowen
