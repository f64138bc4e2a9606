/*
 * Builds the duck from two boxes, trunk and head, keeps them breathing and blinking, and answers a
 * tap with hops and a voice call. init starts the loops through Idel_EB and schedules set_touch,
 * which opens the duck to touch. A tap that hits closes touch again, and it reopens through
 * set_touch, scheduled by AnimalSoundSFX, AnimalNameVocal or AnimalProperty. Tap hands the pose
 * back to Idel by timer after two seconds.
 */
#include "Duck.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

} // namespace

void Duck::init()
{
    addPart(this, "DucK_Duck (2).png", {512, 384}, {.hidden = true});
    addShadow(this, {516, 150}, {.z = -1, .scale = 0.8f});
    addPart(this, "sedow.png", {516, 320}, {.z = -1, .scale = {0.8f, 4}, .hidden = true});

    trunk_ = addBox(this, {291, 501}, {367, 131}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(trunk_, "DucK_Left Leg 1.png", {199, 94}, {.anchor = {0.5f, 0.9f}});
    leftFoot_ = addPart(trunk_, "DucK_Left Leg 2.png", {215, 48});
    addPart(trunk_, "DucK_Right Leg 1.png", {105, 88}, {.anchor = {0.3f, 0.9f}});
    rightFoot_ = addPart(trunk_, "DucK_Right Leg 2.png", {80, 48});
    addPart(trunk_, "DucK_Shape 2.png", {145, 257}, {.anchor = {0.5f, 0.9f}});
    leftWing_ = addPart(trunk_, "DucK_Left Wing.png", {222, 194}, {.anchor = {0.3f, 0.85f}});
    rightWing_ = addPart(trunk_, "DucK_Right Wing.png", {80, 194}, {.anchor = {0.8f, 0.85f}});

    head_ = addBox(this, {291, 238}, {367, 367}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(head_, "DucK_Head.png", {145.5f, 119});
    hair_ = addPart(head_, "DucK_Hair.png", {142, 226}, {.anchor = {0.25f, 0.1f}});
    addPart(head_, "DucK_Left blush.png", {244, 49});
    addPart(head_, "DucK_Right Blush.png", {51, 51});
    addPart(head_, "DucK_Eye Back.png", {74, 81});
    addPart(head_, "DucK_Eye Back.png", {210, 81});
    addPart(head_, "DucK_Eye Lence1.png", {74, 81});
    addPart(head_, "DucK_Eye Lence1.png", {210, 81});
    rightLash_ = addPart(head_, "DucK_Eye Lash up1.png", {70, 93}, {.anchor = {1, 0.3f}});
    leftLash_ = addPart(head_, "DucK_Eye Lash up.png", {217, 94}, {.anchor = {0.1f, 0.3f}});
    rightEyebrow_ = addPart(head_, "DucK_Right Eyebrow.png", {74, 161});
    leftEyebrow_ = addPart(head_, "DucK_Left Eye brow.png", {210, 163});
    rightBlink_ = addPart(head_, "DucK_EB.png", {63, 79}, {.hidden = true});
    leftBlink_ = addPart(head_, "DucK_EB copy.png", {223, 78}, {.hidden = true});
    mouth_ = addPart(head_, "DucK_Mouth.png", {144, 38});

    Idel_EB();
    scheduleOnce(&Duck::set_touch, firstTouchDelay(3, 0));
}

void Duck::Idel()
{
    // Both boxes are anchored at the middle of their bottom edge, so the stretch grows upwards
    // while the base stays put.
    trunk_->runAlone(breathe({1, 1.035f}, stepTime));
    head_->runAlone(breathe({1, 1.04f}, stepTime));
    mouthState_.restart();
    reschedule(&Duck::change_mouth, {.firstDelay = 1, .interval = 2});
}

void Duck::Idel_EB()
{
    // Tap leaves the lids and lashes alone, so their loops run on through a hop and the timer
    // there needs to call just Idel.
    Idel();
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
    // The lashes go while the lids show. Both loops wait 0.2 s and then 2 s, so change the two
    // together or the lashes drift out of step with the blink.
    for (Sprite* lash : {rightLash_, leftLash_})
        lash->runAlone(forever(hide(), delay(0.2f), show(), delay(2)));
}

void Duck::change_mouth()
{
    mouth_->showPicture(mouthState_.takeTurn() ? "DucK_Mouth_open.png" : "DucK_Mouth.png");
}

void Duck::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_, head_}))
        return;
    // This has to come before Sound_Call, or it would cut off the new sound as well.
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
}

void Duck::Tap()
{
    // With the mouth timer off, the beak stays open during the hops. Idel returns after 2 s and
    // its first mouth change comes 1 s later, so the beak holds for about 3 s.
    unschedule(&Duck::change_mouth);
    mouth_->showPicture("DucK_Mouth_open.png");
    for (Layer* group : {trunk_, head_}) {
        // The first hop takes the place of the breathing, and the later ones are added beside it
        // with their own waits. The last starts at 1.0 s and lands at 1.33 s, before Idel takes
        // over at 2 s.
        group->runAlone(jumpBy({0, 0}, 140, 1, 0.33f));
        for (float wait : {0.33f, 0.67f, 1.0f})
            group->run(sequence(delay(wait), jumpBy({0, 0}, 165, 1, 0.33f)));
    }
    // The turns add up to zero (-20 + 20 + 20 - 20), so the head ends at the angle it began with.
    head_->run(
        sequence(rotateBy(-20, 0.25f), rotateBy(20, 0.25f), rotateBy(20, 0.25f), rotateBy(-20, 0.25f)));
    rightWing_->runAlone(repeat(3, swing(-20, 0.25f)));
    leftWing_->runAlone(repeat(3, swing(20, 0.25f)));
    rightFoot_->runAlone(repeat(3, swing(-10, 0.25f)));
    leftFoot_->runAlone(repeat(3, swing(10, 0.25f)));
    hair_->runAlone(repeat(3, pulse({1, 0.8f}, 0.25f)));
    for (Sprite* eyebrow : {rightEyebrow_, leftEyebrow_})
        eyebrow->runAlone(repeat(3, pulse({0.8f, 1}, 0.25f)));
    reschedule(&Duck::Idel, 2);
}

void Duck::AnimalSoundSFX()
{
    voice_.cry();
    // touchBegan has closed touch, so without this timer the duck would take no further taps.
    scheduleOnce(&Duck::set_touch, 2.5f);
}

void Duck::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Duck::set_touch, 2.5f);
}

void Duck::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Duck::set_touch, 2.5f);
}

} // namespace pellowen
