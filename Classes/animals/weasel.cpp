#include "weasel.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.8f;

} // namespace

void weasel::init()
{
    addPart(this, "weasel_full-part.png", {512, 384}, {.hidden = true});
    trunk_ = addBox(this, {660, 492}, {206, 217}, {.z = 1, .anchor = {0.5f, 0}});
    addShadow(this, {484, 209}, {.z = -1, .scale = 1.2f});
    tail_ = addPart(trunk_, "weasel__0013_Tail.png", {57, 124}, {.anchor = {0.3f, 1}});
    backLeg1_ = addPart(trunk_, "weasel__0015_Leg_3.png", {174, 45}, {.anchor = {0.1f, 0.9f}});
    backLeg2_ = addPart(trunk_, "weasel__0016_Leg_4.png", {60, 34}, {.anchor = {0.1f, 0.9f}});
    frontLeg1_ = addPart(trunk_, "weasel__0014_Leg_1.png", {411, 126}, {.anchor = {0.1f, 0.9f}});
    addPart(trunk_, "weasel__0012_Body.png", {330, 246});
    frontLeg2_ = addPart(trunk_, "weasel__0011_Leg_2.png", {329, 150}, {.anchor = {0.1f, 0.9f}});

    head_ = addBox(this, {234, 206}, {590, 529}, {.z = 1, .anchor = {0, 0}});
    addPart(head_, "weasel__0004_eye_behind_part.png", {111, 87}, {.anchor = {0.5f, 0}});
    addPart(head_, "weasel__0009_Eye_White_Part.png", {111, 106});
    addPart(head_, "weasel__0007_White_Part.png", {202, 111});
    addPart(head_, "weasel__0008_Eye_BAll.png", {109, 108});
    addPart(head_, "weasel__0006_Eye_BAll.png", {199, 111});
    leftBlink_ = addPart(head_, "weasel_ete_eb_L.png", {112, 111}, {.hidden = true});
    rightBlink_ = addPart(head_, "weasel_ete_eb_R.png", {202, 114}, {.hidden = true});
    addPart(head_, "weasel__0010_Back_Ear.png", {190, 142}, {.anchor = {0.5f, 0}});
    addPart(head_, "weasel__0005_Face.png", {117, 103});
    addPart(head_, "weasel__0002_Nose.png", {210, 71});
    addPart(head_, "weasel__0003_FAce_Hair.png", {196, 57});
    addPart(head_, "weasel__0000_Ear_1.png", {73, 139}, {.anchor = {0.5f, 0}});
    eyebrows_ = addPart(head_, "weasel__0001_Eye_Brow.png", {148, 151}, {.anchor = {0.5f, 0}});

    Idel_EB();
    setAnchor({0.3f, 0});
    scheduleOnce(&weasel::set_touch, firstTouchDelay(3, 0));
}

void weasel::Idel()
{
    // The idle comes back just as the last hop ends, and must not cut it short.
    trunkBreath_.play(trunk_, breathe({1, 1.035f}, stepTime));
    headBreath_.play(head_, breathe({1, 1.035f}, stepTime));
    tail_->runAlone(forever(rock(-5, 5, 0.5f)));
}

void weasel::Idel_EB()
{
    Idel();
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
}

void weasel::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}))
        return;
    Tap();
    audio().stopAllEffects();
    setTouchEnabled(false);
    Sound_Call();
}

void weasel::Tap()
{
    const Action hops = repeat(2, jumpBy({0, 0}, 150, 1, 0.5f));
    trunk_->runAlone(hops);
    tail_->stopActions();
    head_->runAlone(together(repeat(2, swing(-3, 0.25f)), hops));
    for (Sprite* leg : {frontLeg2_, frontLeg1_, backLeg1_, backLeg2_})
        leg->runAlone(repeat(2, pulse({1, 0.7f}, 0.25f)));
    eyebrows_->runAlone(repeat(2, pulse(0.5f, 0.25f)));
    reschedule(&weasel::Idel_EB, 1);
}

void weasel::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&weasel::set_touch, 2.5f);
}

void weasel::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&weasel::set_touch, 2);
}

void weasel::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&weasel::set_touch, 3);
}

} // namespace pellowen
