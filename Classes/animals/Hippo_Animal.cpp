/*
 * Builds the hippo from a head group and a trunk group under one parent, so that each can sway by
 * itself while the whole breathes. Idle plays its loops through tracks, one for each moving part,
 * and runs again 1.5 s after a tap. A tap on the body or face makes it step on the spot with its
 * mouth image changed, turns touch off and schedules set_touch before the voice starts.
 */
#include "Hippo_Animal.h"

#include "ImageChange.h"

namespace pellowen {
namespace {

// One round waits, swings the leg and rests 0.2 s, and is played twice. The wait sets the leg's
// place in the gait.
Action step(float wait, float degrees)
{
    return repeat(2, delay(wait), swing(degrees, 0.3f), delay(0.2f));
}

} // namespace

void Hippo_Animal::init()
{
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    // The anchor is a fraction of the size, so the head group pivots at x = 0.5 * 630 = 315 on its
    // bottom edge; changing the size moves the pivot.
    head_ = addGroup(whole_, {}, {.z = 1, .anchor = {0.5f, 0}, .size = Vec2{630, 1000}});
    trunk_ = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{250, 210}});
    // The shadow belongs to the trunk here, so it rocks along with it.
    addShadow(trunk_, {435, 133}, {.z = -1, .scale = 1.23f});

    farFrontLeg_ = addPart(trunk_, "Hippo_Leg_1.png", {605, 306}, {.anchor = {0.5f, 1}});
    farHindLeg_ = addPart(trunk_, "Hippo_Leg_2.png", {358, 251}, {.anchor = {0.5f, 1}});
    tail_ = addPart(trunk_, "Hippo_Tail.png", {237, 434}, {.z = -1, .anchor = {1, 0.5f}});
    body_ = addPart(trunk_, "Hippo_Body_uPER_pART.png", {456, 398});
    nearFrontLeg_ = addPart(trunk_, "Hippo_Down_Leg_2.png", {574, 324}, {.z = 1, .anchor = {0.9f, 1}});
    nearHindLeg_ = addPart(trunk_, "Hippo_Down_Leg_3.png", {267, 286}, {.z = 1, .anchor = {0.5f, 1}});
    face_ = addPart(head_, "Hippo_Face.png", {713, 333}, {.anchor = {0.5f, 0}});
    addPart(head_, "Hippo_Eye_White_Part.png", {695, 538}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(head_, "Hippo_L_Eye_Ball.png", {649, 541}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(head_, "Hippo_R_Eye_Ball.png", {763, 547}, {.z = 1, .anchor = {1, 0}});
    leftBlink_ =
        addPart(head_, "Hippo_Eyeblink_Left.png", {652, 536}, {.z = 1, .anchor = {0.5f, 0}, .hidden = true});
    rightBlink_ =
        addPart(head_, "Hippo_Eyeblink_Right.png", {748, 544}, {.z = 1, .anchor = {0.5f, 0}, .hidden = true});
    backEar_ = addPart(head_, "Hippo_Ear_back.png", {768, 575}, {.z = -1, .anchor = {0.5f, 0}});
    frontEar_ = addPart(head_, "Hippo_Ear_front.png", {595, 577}, {.z = 3, .anchor = {1, 0}});
    addPart(head_, "Hippo_Nose.png", {798, 518}, {.z = 3, .anchor = {0.5f, 0}});

    scheduleOnce(&Hippo_Animal::Idle, 0);
    scheduleEvery(&Hippo_Animal::Idel_EB, 2.5f);
    scheduleOnce(&Hippo_Animal::Set_touch, firstTouchDelay(3, 0));
}

void Hippo_Animal::Idle()
{
    // A track is kept for each loop because Idle is run repeatedly and must replace its own
    // earlier loop.
    breathing_.play(whole_, breathe({1, 1.02f}, 0.8f));
    nodding_.play(head_, forever(swing(0.5f, 0.5f)));
    tailSwing_.play(tail_, forever(rock(5, -5, 0.5f)));
    backEarSwing_.play(backEar_, forever(rock(-5, 5, 0.5f)));
    frontEarSwing_.play(frontEar_, forever(rock(5, -5, 0.5f)));
}

void Hippo_Animal::Idel_EB()
{
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(flash(0.2f));
}

void Hippo_Animal::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, face_}))
        return;
    audio().stopAllEffects();
    Tap();
    setTouchEnabled(false);
    scheduleOnce(&Hippo_Animal::set_touch, 3);
    Sound_Call();
}

void Hippo_Animal::Tap()
{
    head_->run(repeat(3, swing(0.8f, 0.3f)));
    trunk_->run(repeat(3, swing(0.5f, 0.5f)));
    // The near front and far hind legs wait 0.2 s, the other two 0.6 s, so diagonal pairs step in
    // turn.
    nearFrontLeg_->run(step(0.2f, 10));
    farHindLeg_->run(step(0.2f, 15));
    for (Sprite* leg : {nearHindLeg_, farFrontLeg_})
        leg->run(step(0.6f, 15));
    // The face image is swapped for the closed one, held for 1.8 s and then put back.
    face_->run(sequence(ImageChange::create("Hippo_Face_close.png", 0.2f), delay(1.8f),
                        ImageChange::create("Hippo_Face.png", 0.2f)));
    scheduleOnce(&Hippo_Animal::Idle, 1.5f);
}

void Hippo_Animal::AnimalProperty()
{
    voice_.sayFact();
    // Replaces the 3 s timer that touchBegan set just before Sound_Call, so it has to name the
    // same callback, set_touch, and not the Set_touch that init schedules.
    reschedule(&Hippo_Animal::set_touch, 2.5f);
}

} // namespace pellowen
