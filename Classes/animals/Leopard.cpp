/*
 * Builds the leopard and switches it between swaying and a head-bobbing snarl. init starts the
 * idle and blink loops at once and schedules touch. A tap runs Tap, which schedules Idle after 2
 * seconds, and then speaks; the Animal methods bring touch back after 2.2 seconds or later, when
 * Idle is already running.
 */
#include "Leopard.h"

namespace pellowen {

void Leopard::init()
{
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{800, 800}});
    head_ = addGroup(whole_, {0, 0}, {.z = 1});

    addShadow(whole_, {450, 28}, {.z = -1});
    Sprite* body = addPart(whole_, "leopard_Body.png", {495, 221});
    tail_ = addPart(body, "leopard_Tail.png", {325, 36}, {.z = -1, .anchor = {0, 0}});
    ears_ = addPart(head_, "leopard_Ear.png", {427, 551}, {.anchor = {0.5f, 0}});
    hair_ = addPart(head_, "leopard_Hair.png", {432, 707}, {.anchor = {0.5f, 0}});
    addPart(head_, "leopard_Face.png", {438, 418}, {.anchor = {0.5f, 0}});
    addPart(head_, "leopard_Eye_White_Part.png", {429, 546});
    addPart(head_, "leopard_l eyeball2.png", {348, 531});
    addPart(head_, "leopard_r eyeball.png", {516, 531});
    leftBlink_ = addPart(head_, "leopard_eye_eb_L.png", {352, 544}, {.hidden = true});
    rightBlink_ = addPart(head_, "leopard_eye_eb_R.png", {507, 550}, {.hidden = true});
    addPart(head_, "leopard_Mouth.png", {435, 416}, {.anchor = {0.5f, 0}});
    openMouth_ = addPart(head_, "leopard_Mouth_2.png", {435, 416}, {.anchor = {0.5f, 0}, .hidden = true});
    addPart(head_, "leopard_Nose.png", {436, 478}, {.anchor = {0.5f, 0}});

    Idle_EB();
    scheduleOnce(&Leopard::setTOUCHON, firstTouchDelay(3, 0));
}

void Leopard::Idle()
{
    // Tap's bobbing ends at {1, 4}, so without this the head would stay slightly off its place.
    head_->setPosition({0, 0});
    tail_->runAlone(forever(swing(8, 0.6f)));
    hair_->runAlone(forever(swing(4, 0.6f)));
    head_->runAlone(forever(swing(4, 0.6f)));
    whole_->runAlone(breathe({1.01f, 1.01f}, 0.7f));
}

void Leopard::Idle_EB()
{
    Idle();
    // Called once from init. Later returns to rest go straight to Idle, so these loops are not
    // added twice.
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(forever(delay(1.5f), flash(0.2f)));
}

void Leopard::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {whole_, head_}))
        return;
    audio().stopAllEffects();
    Tap();
    setTouchEnabled(false);
    Sound_Call();
}

void Leopard::Tap()
{
    tail_->runAlone(repeat(5, swing(8, 0.2f)));
    hair_->runAlone(forever(swing(4, 0.6f)));
    // Five rounds of 0.4 seconds fill exactly the 2 seconds until Idle takes the head over again.
    head_->runAlone(repeat(5, moveTo({1, -18}, 0.2f), moveTo({1, 4}, 0.2f)));
    // The mouth opens at 0.5 and 1.2 seconds and is closed for good at 1.4, so it needs no reset
    // in Idle.
    openMouth_->run(repeat(2, delay(0.5f), flash(0.2f)));
    ears_->runAlone(repeat(5, pulse(0.95f, 0.2f)));
    scheduleOnce(&Leopard::Idle, 2);
}

void Leopard::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Leopard::setTOUCHON, 2.2f);
}

void Leopard::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Leopard::setTOUCHON, 3);
}

void Leopard::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Leopard::setTOUCHON, 3.5f);
}

} // namespace pellowen
