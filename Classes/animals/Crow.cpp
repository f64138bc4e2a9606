/*
 * Builds the crow from sprites inside one box, whole_, and swaps the action on that box: a
 * breathing loop at rest, a three-second flight after a tap. Tap queues the return to rest itself,
 * while touch is switched off and comes back through whichever method the voice calls.
 */
#include "Crow.h"

namespace pellowen {
namespace {

constexpr float stepTime = 1;
constexpr Vec2 home{482, 416};

} // namespace

void Crow::init()
{
    setTouchEnabled(true);
    whole_ = addBox(this, {526, 417}, home, {.z = 1, .anchor = {1, 0}});

    addShadow(whole_, {256, -47});
    addPart(whole_, "Crow__0006_r-leg.png", {237, 44}, {.anchor = {0.7f, 1}});
    addPart(whole_, "Crow__0005_l-leg.png", {323, 25}, {.anchor = {0.6f, 0.9f}});
    farWing_ = addPart(whole_, "Crow_0000_wing.png", {190, 210}, {.anchor = {0, 0.8f}});
    body_ = addPart(whole_, "Crow__0004_body.png", {263, 208.5f});
    addPart(whole_, "Crow__0003_beak.png", {37, 243});
    nearWing_ = addPart(whole_, "Crow_0000_wing.png", {190, 177}, {.anchor = {0, 0.8f}});
    addPart(whole_, "Crow__0001_l-eye.png", {20, 354});
    addPart(whole_, "Crow__0002_r-eye.png", {80, 333});
    rightBlink_ = addPart(whole_, "Crow_Eyeclose_Right.png", {80, 334}, {.hidden = true});
    leftBlink_ = addPart(whole_, "Crow_Eyeclose_Left.png", {19, 355}, {.hidden = true});

    Idel();
}

void Crow::Idel()
{
    voice_.stopCry();
    whole_->runAlone(breathe({1, 1.0535f}, stepTime));
}

void Crow::Idel_EB()
{
    Idel();
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
}

void Crow::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {body_}))
        return;
    Tap();
    setTouchEnabled(false);
    // Must come before Sound_Call: the three voice methods schedule set_touch, and clearing it
    // after them would leave touch off.
    unschedule(&Crow::set_touch);
    Sound_Call();
}

void Crow::Tap()
{
    reschedule(&Crow::Idel_EB, 3.5f);
    // One second out, one down and one back make 3 s, as the steps between take no time, so the
    // flight is over before Idel_EB starts at 3.5 s.
    whole_->runAlone(sequence(moveTo({-100, 500}, 1), moveTo({-100, 100}, 1), scaleTo({-1, 1}, 0),
                              place({-400, 100}), moveTo({250, 416}, 1), rotateTo(0, 0), scaleTo(1, 0),
                              place(home)));
    // No step before rotateTo(0, 0) turns the box, so this tilt lasts through all three moves.
    whole_->setRotation(-25);
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(repeat(2, flash(0.2f), delay(1.5f)));
    for (Sprite* wing : {nearWing_, farWing_})
        wing->runAlone(repeat(9, swing(-50, 0.15f)));
}

// Like the other two voice methods, it has to schedule set_touch, because touchBegan has switched
// touch off.
void Crow::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Crow::set_touch, 1.5f);
}

void Crow::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Crow::set_touch, 2);
}

void Crow::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Crow::set_touch, 3);
}

} // namespace pellowen
