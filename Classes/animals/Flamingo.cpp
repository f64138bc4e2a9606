/*
 * Builds the flamingo from a trunk group and a head group under whole_, and starts the resting
 * loops, the blink and touch by timer. A tap makes it bob and lift one leg, closes touch, and
 * schedules Idle to bring the resting loops back. The blink loop is left running throughout, and
 * the Animal methods reopen touch.
 */
#include "Flamingo.h"

namespace pellowen {

void Flamingo::init()
{
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    trunk_ = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});
    head_ = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{400, 300}});

    addShadow(trunk_, {508, 103}, {.scale = 0.7f});
    neck_ = addPart(head_, "Flamingo_Neck.png", {464, 584});
    face_ = addPart(head_, "Flamingo_face.png", {490, 653}, {.anchor = {1, 0.5f}});
    addPart(head_, "Flamingo_EyeWhitePart.png", {443, 659});
    addPart(head_, "Flamingo_Eyeball.png", {443, 656});
    blink_ = addPart(head_, "Flamingo_Eyeblink.png", {440, 658}, {.hidden = true});
    addPart(head_, "Flamingo_Eyebrow.png", {441, 676});
    lowerBeak_ = addPart(head_, "Flamingo_NosePart1.png", {439, 643}, {.anchor = {1, 1}});
    upperBeak_ = addPart(head_, "Flamingo_NosePart2.png", {441, 643}, {.anchor = {1, 1}});
    addPart(trunk_, "Flamingo_Leg1.png", {506, 365}, {.anchor = {0.5f, 1}});
    straightShin_ = addPart(trunk_, "Flamingo_Leg2.png", {512, 267}, {.anchor = {0.5f, 1}});
    addPart(trunk_, "Flamingo_Leg2.png", {480, 253}, {.anchor = {0.5f, 1}});
    thigh_ = addPart(trunk_, "Flamingo_Leg1.png", {537, 377}, {.anchor = {0.5f, 1}});
    // The bent shin hangs from the thigh and turns with it, while the straight shin belongs to the
    // trunk and would stay behind. That is why Tap swaps them.
    bentShin_ = addPart(thigh_, "Flamingo_Leg4.png", {-47, 12}, {.anchor = {0.5f, 1}, .hidden = true});
    body_ = addPart(trunk_, "Flamingo_Body.png", {452, 502}, {.anchor = {0.2f, 1}});
    wing_ = addPart(trunk_, "Flamingo_Pankh.png", {487, 463}, {.anchor = {0.2f, 0.8f}});

    scheduleOnce(&Flamingo::Idle, 0);
    scheduleOnce(&Flamingo::Idle_EB, 0);
    scheduleOnce(&Flamingo::Set_touch, firstTouchDelay(2.5f, 0));
}

void Flamingo::Idle()
{
    voice_.stopCry();
    whole_->runAlone(breathe(Vec2(1.02f), 0.7f));
    wingLoop_.play(wing_, forever(rock(5, -10, 0.7f)));
    lowerBeak_->runAlone(forever(rock(-10, -3, 0.7f)));
    upperBeak_->runAlone(forever(swing(3, 0.7f)));
}

void Flamingo::Idle_EB()
{
    voice_.stopCry();
    // This adds an endless loop without clearing an earlier one, so it should be started once, as
    // init does. A second call would stack another blink on top.
    blink_->run(forever(flash(0.2f), delay(1.5f)));
}

void Flamingo::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, face_, neck_, wing_}))
        return;
    // Old sounds are stopped before the new call starts, not after, or the call would be silenced
    // too.
    audio().stopAllEffects();
    Sound_Call();
    Tap();
    setTouchEnabled(false);
}

void Flamingo::Tap()
{
    wing_->runAlone(repeat(3, swing(-15, 0.3f)));
    head_->run(sequence(together(rotateTo(2, 0.5f), moveBy({-13, 0}, 0.5f)),
                        together(rotateTo(0, 0.5f), moveBy({13, 0}, 0.5f))));
    trunk_->run(swing(1, 0.5f));
    body_->run(repeat(3, swing(8, 0.3f)));
    // The thigh is away from rest for 0.2 + 0.4 + 0.2 = 0.8 s, the same time as the shin swap in
    // the next two lines. Change all three together.
    thigh_->run(sequence(rotateTo(-15, 0.2f), delay(0.4f), rotateTo(0, 0.2f)));
    straightShin_->run(sequence(hide(), delay(0.8f), show()));
    bentShin_->run(flash(0.8f));
    // By 1.5 s the one-second bob and the leg lift are over, so Idle can replace the actions on
    // whole_, the wing and the beak.
    scheduleOnce(&Flamingo::Idle, 1.5f);
}

void Flamingo::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Flamingo::Set_touch, 2);
}

void Flamingo::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Flamingo::Set_touch, 2);
}

void Flamingo::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Flamingo::Set_touch, 4);
}

} // namespace pellowen
