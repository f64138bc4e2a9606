/*
 * Builds the crocodile from two separate groups, trunk_ and head_, runs endless idle loops on them
 * and answers a tap with two jumps and a snapping mouth. A tap replaces the loops on both groups,
 * switches touches off and books Idel_EB to start the loops again after 1.5 seconds. The mouth
 * runs on its own timer, which swaps the picture on face_.
 */
#include "crocodile.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

} // namespace

void crocodile::init()
{
    addShadow(this, {585, 391}, {.z = -1});
    trunk_ = addBox(this, {577, 255}, {251, 234}, {.z = 1, .anchor = {0.5f, 0}});
    body_ = addPart(trunk_, "crocodile_10_Body.png", {366, 236});
    tail_ = addPart(trunk_, "crocodile_9_Tail.png", {598, 222}, {.anchor = {0.9f, 1}});
    frontLeg_ = addPart(trunk_, "crocodile_11_Leg_1.png", {255, 246}, {.anchor = {0.5f, 1}});
    backLeg_ = addPart(trunk_, "crocodile_8_Leg_2.png", {439, 253}, {.anchor = {0.5f, 1}});

    head_ = addBox(this, {316, 150}, {119, 444}, {.z = 1, .anchor = {0.5f, 0}});
    face_ = addPart(head_, "crocodile_Close_Mouth.png", {158, 75});
    addPart(head_, "crocodile_5_Mouth.png", {101, 40});
    addPart(head_, "crocodile_4_Eye_White_Part.png", {152, 122});
    addPart(head_, "crocodile_2_Eye_White_Part.png", {209, 114});
    addPart(head_, "crocodile_3_Eye_BAll.png", {152, 125});
    addPart(head_, "crocodile_1_Eye_Ball.png", {208, 118});
    leftBlink_ = addPart(head_, "crocodile_Eyeblink_Left.png", {157, 130}, {.hidden = true});
    rightBlink_ = addPart(head_, "crocodile_Eyeblink_Right.png", {217, 124}, {.hidden = true});
    setAnchor({1, 0});

    Idel_EB();
    scheduleOnce(&crocodile::Set_touch, firstTouchDelay(3, 0));
}

void crocodile::Idel()
{
    trunk_->runAlone(breathe({1, 1.035f}, stepTime));
    // The order matters: runAlone clears the head first, then run adds the swing beside the
    // breath. Reversed, the breath would wipe out the swing.
    head_->runAlone(breathe({1, 1.065f}, stepTime));
    head_->run(forever(swing(-4, stepTime)));
    tail_->runAlone(forever(rock(-2, 2, 0.5f)));
}

void crocodile::Idel_EB()
{
    Idel();
    // Called again after each tap although the lids never stopped, so runAlone is needed to keep
    // blink loops from piling up.
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
}

void crocodile::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {body_, face_, tail_}))
        return;
    Tap();
    // Must come before Sound_Call, or it would silence the line just started. Tap plays no sound,
    // so its place ahead of this is harmless.
    audio().stopAllEffects();
    Sound_Call();
    setTouchEnabled(false);
    reschedule(&crocodile::set_touch, 2.5f);
}

void crocodile::Tap()
{
    // The head isn't a child of the trunk, so both need the same jump to stay joined. With no
    // sideways offset each jump lands where it began, and two of 0.5 seconds end well before
    // idling resumes at 1.5.
    for (Layer* group : {trunk_, head_})
        group->runAlone(repeat(2, jumpBy({0, 0}, 150, 1, 0.5f)));
    head_->run(repeat(2, swing(10, 0.25f)));
    for (Sprite* leg : {frontLeg_, backLeg_}) {
        leg->runAlone(repeat(2, swing(-25, 0.25f), delay(0.25f)));
        // Added with run so the squash to 0.7 of the height plays along with the swing above
        // instead of replacing it.
        leg->run(repeat(2, pulse({1, 0.7f}, 0.25f)));
    }

    // Restarting the turn makes each tap's mouth changes begin from the same picture, wherever the
    // last tap left off.
    mouthState_.restart();
    reschedule(&crocodile::change_mouth, {.firstDelay = 0.2f, .interval = 0.2f, .repeats = 3});
    reschedule(&crocodile::Idel_EB, 1.5f);
}

void crocodile::change_mouth()
{
    face_->showPicture(mouthState_.takeTurn() ? "crocodile_Open_mouth.png" : "crocodile_Close_Mouth.png");
}

} // namespace pellowen
