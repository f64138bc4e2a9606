/*
 * Builds the eagle inside one box, whole_, and runs breathing, tail and blink loops until a tap
 * makes it hop, flap and snap its beak. touchBegan closes touch, and the three Animal methods
 * reopen it by timer. Tap returns to rest by scheduling Idel_EB.
 */
#include "Eagel.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

} // namespace

void Eagel::init()
{
    addShadow(this, {465, 129});
    whole_ = addBox(this, {275, 525}, {298, 163}, {.z = 1, .anchor = {1, 0}});

    tail_ = addPart(whole_, "Eagel_Break__0006_tail.png", {225, 33}, {.anchor = {0, 0.5f}});
    addPart(whole_, "Eagel_Body.png", {137.5f, 262.5f});
    addPart(whole_, "Eagel_Break__0002_eyebrow.png", {154, 462});
    addPart(whole_, "Eagel_Break__0001_eye-ball.png", {151, 462});
    leftLeg_ = addPart(whole_, "Eagel_Break__0004_l-leg.png", {126, 57}, {.anchor = {0.7f, 1}});
    rightLeg_ = addPart(whole_, "Eagel_Break__0005_R-leg.png", {220, 24}, {.anchor = {0.7f, 1}});
    wings_ = addPart(whole_, "Eagel_Wings.png", {138, 301}, {.anchor = {0.1f, 1}});
    blink_ = addPart(whole_, "Eagel_Eyeblink.png", {152, 462}, {.hidden = true});
    beak_ = addPart(whole_, "Eagel_Break_02_Open.png", {87, 435});

    Idel_EB();
    scheduleOnce(&Eagel::set_touch, firstTouchDelay(2.5f, 0));
}

void Eagel::Idel()
{
    // Idel also runs 2 s after a tap, so a cry still sounding then is stopped.
    voice_.stopCry();
    whole_->runAlone(breathe({1, 1.035f}, stepTime));
    tail_->runAlone(forever(rock(-5, 5, stepTime)));
}

void Eagel::Idel_EB()
{
    Idel();
    blink_->runAlone(forever(flash(0.2f), delay(2)));
}

void Eagel::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {whole_}))
        return;
    Sound_Call();
    Tap();
    setTouchEnabled(false);
}

void Eagel::Tap()
{
    whole_->runAlone(repeat(2, swing(-3, 0.5f)));
    // Added with run so that it plays beside the swing above. Three hops of 0.5 s end at 1.5 s,
    // ahead of Idel_EB at 2 s.
    whole_->run(repeat(3, jumpBy({0, 0}, 150, 1, 0.5f)));
    wings_->runAlone(repeat(5, swing(-40, 0.15f)));
    // The wait follows the swing here and precedes it on the other leg, so the legs kick in turn.
    leftLeg_->runAlone(repeat(3, swing(10, 0.1f), delay(0.2f)));
    rightLeg_->runAlone(repeat(3, delay(0.2f), swing(10, 0.1f)));

    mouthState_.restart();
    reschedule(&Eagel::change_break, {.firstDelay = 0.2f, .interval = 0.2f, .repeats = 4});
    reschedule(&Eagel::Idel_EB, 2);
}

void Eagel::change_break()
{
    // Idel_EB does not touch the beak, so it keeps the picture chosen by the last of these calls.
    beak_->showPicture(mouthState_.takeTurn() ? "Eagel_Break_01_close.png" : "Eagel_Break_02_Open.png");
}

void Eagel::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Eagel::set_touch, 2.5f);
}

void Eagel::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Eagel::set_touch, 2.5f);
}

void Eagel::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Eagel::set_touch, 3.5f);
}

} // namespace pellowen
