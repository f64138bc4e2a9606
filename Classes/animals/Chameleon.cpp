/*
 * Starts a chameleon's breathing, blinking and tail loops once in init and leaves them running, so
 * there is no separate idle state to return to. On a tap the Animal methods put a bare delay on
 * body_, and while it lasts further taps are refused. body_ must therefore get no endless action
 * of its own, or it would count as busy for good.
 */
#include "Chameleon.h"

namespace pellowen {

void Chameleon::init()
{
    Layer* whole = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{650, 650}});
    Layer* parts = addGroup(whole);

    addShadow(parts, {473, 294}, {.z = -1});
    Sprite* backLeg1 = addPart(parts, "Chameleon_Back_Leg_1.png", {350, 343}, {.z = 1, .anchor = {0.5f, 1}});
    Sprite* backLeg2 = addPart(parts, "Chameleon_Back_Leg_2.png", {512, 319}, {.z = 1, .anchor = {0.5f, 1}});
    tail_ = addPart(parts, "Chameleon_Tail.png", {703, 335}, {.z = 1, .anchor = {0.2f, 0}});
    body_ = addPart(parts, "Chameleon_Body.png", {467, 403}, {.z = 1});
    // A width of 0 folds the tongue away, and the anchor on its right edge makes it grow to the
    // left.
    tongue_ =
        addPart(body_, "Chameleon_Tounge.png", {85, 53}, {.z = 1, .anchor = {1, 0.5f}, .scale = {0, 1}});
    Sprite* frontLeg1 =
        addPart(parts, "Chameleon_Front_Leg_1.png", {410, 373}, {.z = 1, .anchor = {0.5f, 1}});
    Sprite* frontLeg2 =
        addPart(parts, "Chameleon_Front_Leg_2.png", {582, 366}, {.z = 1, .anchor = {0.5f, 1}});
    addPart(parts, "Chameleon_Eyeball_Brown.png", {318, 409}, {.z = 1});
    addPart(parts, "Chameleon_Eyeball_White.png", {318, 409}, {.z = 1});
    Sprite* blink = addPart(parts, "Chameleon_Eye_Close.png", {318, 409}, {.z = 1, .hidden = true});

    blink->run(forever(delay(2.5f), flash(0.2f)));
    whole->run(breathe({1, 1.04f}, 1));
    tail_->run(forever(swing(-5, 1)));
    for (Sprite* leg : {backLeg1, backLeg2})
        leg->run(breathe({1, 1.04f}, 1));
    // The legs sit inside whole, so the two stretches multiply: at the peak 1.04 * 1.06 gives
    // about 1.10.
    for (Sprite* leg : {frontLeg1, frontLeg2})
        leg->run(breathe({1, 1.06f}, 1));
    scheduleOnce(&Chameleon::Set_touch, firstTouchDelay(3, 0));
}

void Chameleon::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}) || body_->busy())
        return;
    audio().stopAllEffects();
    Sound_Call();
    Tap();
}

void Chameleon::Tap()
{
    body_->showPicture("Chameleon_Body_Open.png");
    // The mouth closes after 0.1 + 0.2 + 0.2 + 0.2 = 0.7 s, well inside the shortest wait on
    // body_, 1.5 s.
    tongue_->run(sequence(delay(0.1f), scaleTo(1, 0.2f), delay(0.2f), scaleTo({0, 1}, 0.2f),
                          call([this] { Close_Mouth(); })));
    tail_->run(repeat(3, rotateTo(-10, 0.18f), rotateTo(0, 0.15f)));
}

void Chameleon::Close_Mouth()
{
    body_->showPicture("Chameleon_Body.png");
}

void Chameleon::AnimalSoundSFX()
{
    voice_.cry();
    body_->run(delay(1.5f));
}

void Chameleon::AnimalNameVocal()
{
    voice_.sayName();
    body_->run(delay(2));
}

void Chameleon::AnimalProperty()
{
    voice_.sayFact();
    body_->run(delay(3));
}

} // namespace pellowen
