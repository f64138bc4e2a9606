/*
 * Stands a cow up from two groups, trunk_ and head_, and alternates between breathing with blinks
 * and a round of hops on a tap. Tap replaces the actions on the parts it moves and schedules
 * Idel_EB for 3 s later, the same delay after which touchBegan lets touch return. Movements added
 * to Tap should fit into that time, because Idel_EB takes over trunk, head and lids with runAlone.
 */
#include "Cow.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

} // namespace

void Cow::init()
{
    addPart(this, "COW_0018_Demo.png", {512, 384}, {.hidden = true});
    trunk_ = addBox(this, {297, 361}, {377, 219}, {.z = 1, .anchor = {1, 0}});
    addShadow(this, {524, 180}, {.z = -1});
    leftLeg_ = addPart(trunk_, "COW_0015_Leg_3.png", {171, 9}, {.anchor = {0.5f, 1}});
    addPart(trunk_, "COW_0014_Part_.png", {226, 29}, {.anchor = {0.75f, 1}});
    leftArm_ = addPart(trunk_, "COW_0020_Leg_4.png", {39, 22}, {.anchor = {0.75f, 1}});
    tail_ = addPart(trunk_, "COW_0007_Tail.png", {281, 129}, {.anchor = {0.1f, 0.85f}});
    addPart(trunk_, "COW_0016_Body.png", {148.5f, 180.5f});
    rightArm_ = addPart(trunk_, "COW_R_hand_1.png", {98, 80}, {.anchor = {0.5f, 1}});
    // The lower pieces hang from rightArm_, so turning that one sprite swings the entire arm. The
    // right leg is chained the same way.
    Sprite* forearm = addPart(rightArm_, "COW_R_hand_2.png", {36, 29}, {.anchor = {0.5f, 1}});
    addPart(forearm, "COW_R_hand_3.png", {29, 25}, {.anchor = {0.5f, 1}});
    rightLeg_ = addPart(trunk_, "COW_R_leg_1.png", {242, 94}, {.anchor = {0.5f, 1}});
    Sprite* shin = addPart(rightLeg_, "COW_R_leg_2.png", {66, 24}, {.anchor = {0.5f, 1}});
    addPart(shin, "COW_R_leg_3.png", {29, 30}, {.anchor = {0.5f, 1}});
    addPart(trunk_, "COW_0005_char_ball.png", {44, 149});

    head_ = addBox(this, {160, 128}, {334, 455}, {.z = 1, .anchor = {1, -1}});
    leftHorn_ = addPart(head_, "COW_0019_Horn_2.png", {26, 73}, {.anchor = {0.6f, 0}});
    leftEar_ = addPart(head_, "COW_ear_L.png", {39, 66}, {.anchor = {1, 0.5f}});
    rightEar_ = addPart(head_, "COW_0002_ear_right.png", {132, 74}, {.anchor = {0, 0.5f}});
    addPart(head_, "COW_0017_Face.png", {80, 64});
    leftEyeWhite_ = addPart(head_, "COW_0012_Eye_white_part_2.png", {15, 39}, {.anchor = {0.5f, 0.1f}});
    addPart(head_, "COW_0009_Eye_ball_2.png", {21, 52}, {.anchor = {0.5f, 0.1f}});
    // The anchor is on the top edge, so when Tap scales the height to 0 the lid rolls upwards
    // instead of shrinking towards its middle.
    leftBlink_ = addPart(head_, "COW_EB_L1.png", {21, 84}, {.anchor = {0.5f, 1}, .hidden = true});
    mouth_ = addPart(head_, "COW_mouth.png", {43, 0});
    rightHorn_ = addPart(head_, "COW_0003_horn_right.png", {136, 96}, {.anchor = {0.5f, 0.1f}});
    rightEyeWhite_ = addPart(head_, "COW_0001_Eye_white_part_1.png", {77, 47}, {.anchor = {0.5f, 0.1f}});
    addPart(head_, "COW_0000_Eye_ball_1.png", {74, 51}, {.anchor = {0.5f, 0.1f}});
    rightBlink_ = addPart(head_, "COW_EB_R.png", {78, 92}, {.anchor = {0.5f, 1}, .hidden = true});

    Idel_EB();
    scheduleOnce(&Cow::set_touch, firstTouchDelay(3, 0));
}

void Cow::Idel()
{
    trunk_->runAlone(breathe({1, 1.035f}, stepTime));
    head_->runAlone(breathe({1, 1.06f}, stepTime));
}

void Cow::Idel_EB()
{
    Idel();
    for (Sprite* lid : {leftBlink_, rightBlink_}) {
        // A tap leaves the lids squashed flat.
        lid->setScale(1);
        lid->runAlone(forever(flash(0.2f), delay(2)));
    }
    // The white is gone for the same 0.2 s in which the lid flashes, and both loops wait 2 s
    // afterwards, so they stay in step when started together. Because the loop hides first and
    // then shows, one that is restarted in mid-blink still brings the white back.
    for (Sprite* eyeWhite : {rightEyeWhite_, leftEyeWhite_})
        eyeWhite->runAlone(forever(hide(), delay(0.2f), show(), delay(2)));
}

void Cow::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
    // Coming after Sound_Call and using reschedule, this makes touch return 3 s after the tap even
    // if a set_touch was already pending.
    reschedule(&Cow::set_touch, 3);
}

void Cow::Tap()
{
    // Three hops of 0.5 s end after 1.5 s, back where they began. trunk_ and head_ are siblings,
    // so both need the same hop to stay joined.
    for (Layer* group : {trunk_, head_})
        group->runAlone(repeat(3, jumpBy({0, 0}, 150, 1, 0.5f)));
    // One round takes 0.1 + 0.1 + 0.1 + 0.5 = 0.8 s and three take 2.4 s, which leaves a margin
    // before Idel_EB at 3 s.
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(repeat(3, scaleTo(1, 0.1f), delay(0.1f), scaleTo({1, 0}, 0.1f), delay(0.5f)));
    tail_->runAlone(repeat(3, swing(-25, 0.25f)));
    for (Sprite* part : {leftEar_, rightHorn_})
        part->runAlone(repeat(2, swing(-15, 0.5f)));
    for (Sprite* part : {rightEar_, leftHorn_})
        part->runAlone(repeat(2, swing(15, 0.5f)));
    for (Sprite* limb : {rightArm_, rightLeg_})
        limb->runAlone(repeat(3, swing(-10, 0.25f)));
    for (Sprite* limb : {leftLeg_, leftArm_})
        limb->runAlone(repeat(3, swing(10, 0.25f)));
    reschedule(&Cow::Idel_EB, 3);

    // Restarting before the timer is set gives each tap the same series of mouth pictures. At 0.2
    // s apart they are through after about 1.6 s, before idling resumes.
    mouthState_.restart();
    reschedule(&Cow::change_mouth, {.firstDelay = 0.2f, .interval = 0.2f, .repeats = 7});
}

void Cow::change_mouth()
{
    mouth_->showPicture(mouthState_.takeTurn() ? "COW_mouth2.png" : "COW_mouth.png");
}

} // namespace pellowen
