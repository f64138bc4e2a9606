/*
 * Shows a beaver that swaps between an idle pose and a tap pose, each with its own pair of front
 * limbs. A tap starts a sound, trades the resting hands for the waving arms, makes the body hop
 * and turns touch off; Idel_EB restores the idle pose after 2 seconds. The voice methods turn
 * touch on again after 2.5 or 3 seconds, so the pose is back before the next tap can land.
 */
#include "Beaver.h"

namespace pellowen {
namespace {

constexpr float stepTime = 1;

Action hops()
{
    // The delays make the three jumps follow one another: 0 to 0.33, 0.33 to 0.66 and 0.67 to 1
    // second. Each has zero displacement and so lands where it began.
    return together(jumpBy({0, 0}, 140, 1, 0.33f), sequence(delay(0.33f), jumpBy({0, 0}, 165, 1, 0.33f)),
                    sequence(delay(0.67f), jumpBy({0, 0}, 165, 1, 0.33f)));
}

} // namespace

void Beaver::init()
{
    addShadow(this, {513, 215}, {.scale = 0.7f});
    trunk_ = addBox(this, {202, 237}, {409, 205}, {.z = 1, .anchor = {0.5f, 0}});
    head_ = addBox(this, {160, 140}, {431, 422}, {.z = 1, .anchor = {0.5f, 0}});

    tail_ = addPart(trunk_, "Beaver_0008_Layer-194-copy.png", {172, 82}, {.anchor = {0.2f, 0.3f}});
    addPart(trunk_, "Beaver_0006_Beaver-copy.png", {101, 118.5f});
    rightWavingArm_ =
        addPart(trunk_, "Beaver_0007_Layer-1.png", {122, 209}, {.anchor = {0, 0.5f}, .hidden = true});
    leftWavingArm_ =
        addPart(trunk_, "Beaver_0005_Layer-193-copy.png", {81, 210}, {.anchor = {1, 0.5f}, .hidden = true});
    leftHand_ = addPart(trunk_, "Beaver_L_Hand.png", {81, 211}, {.anchor = {0.7f, 0.9f}});
    rightHand_ = addPart(trunk_, "Beaver_R_Hand.png", {126, 211}, {.anchor = {0.35f, 0.9f}});
    addPart(head_, "Beaver_0004_Layer-195-copy.png", {80, 70});
    addPart(head_, "Beaver_0003_Layer-3.png", {53, 98});
    addPart(head_, "Beaver_0001_Layer-3-copy.png", {110, 98});
    addPart(head_, "Beaver_0002_Layer-2.png", {54, 97});
    addPart(head_, "Beaver_0000_Layer-2-copy-2.png", {109, 98});
    rightBlink_ = addPart(head_, "Beaver_Eyeblink_Left-copy.png", {110, 99}, {.hidden = true});
    leftBlink_ = addPart(head_, "Beaver_Eyeblink_Left.png", {54, 100}, {.hidden = true});

    Idel_EB();
    scheduleOnce(&Beaver::set_touch, firstTouchDelay(2.5f, 0));
}

void Beaver::Idel()
{
    voice_.stopCry();
    showWaving(false);
    for (Layer* group : {trunk_, head_})
        group->runAlone(breathe({1, 1.035f}, stepTime));
    tail_->runAlone(forever(rock(5, -5, 0.25f)));
}

void Beaver::Idel_EB()
{
    Idel();
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->runAlone(forever(flash(0.2f), delay(2)));
}

void Beaver::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_, head_}))
        return;
    audio().stopAllEffects();
    Sound_Call();
    Tap();
    setTouchEnabled(false);
}

void Beaver::Tap()
{
    tail_->stopActions();
    showWaving(true);
    trunk_->run(hops());
    head_->runAlone(hops());
    // Added with run so that it plays beside the hops. The turns of -20, 20, 20 and -20 add up to
    // zero, so the head is back at its starting angle after 1 second.
    head_->run(
        sequence(rotateBy(-20, 0.25f), rotateBy(20, 0.25f), rotateBy(20, 0.25f), rotateBy(-20, 0.25f)));
    // Six waves of 0.3 seconds end at 1.8, just before Idel_EB hides these arms at 2 seconds. Each
    // pair of turns cancels out, so the next wave starts from the same angle.
    rightWavingArm_->runAlone(repeat(6, rotateBy(-10, 0.15f), rotateBy(10, 0.15f)));
    leftWavingArm_->runAlone(repeat(6, rotateBy(10, 0.15f), rotateBy(-10, 0.15f)));
    reschedule(&Beaver::Idel_EB, 2);
}

// Keeps exactly one pair visible: the still hands when idling, the arms when waving.
void Beaver::showWaving(bool waving)
{
    for (Sprite* arm : {leftWavingArm_, rightWavingArm_})
        arm->setVisible(waving);
    for (Sprite* hand : {leftHand_, rightHand_})
        hand->setVisible(!waving);
}

void Beaver::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Beaver::set_touch, 2.5f);
}

void Beaver::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Beaver::set_touch, 2.5f);
}

void Beaver::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Beaver::set_touch, 3);
}

} // namespace pellowen
