/*
 * Builds a rat whose breathing, tail and mouth run as an idle loop that a touch interrupts with
 * three hops. init assembles the parts and starts Idel_EB, which starts Idel and the blinking. A
 * touch is answered by the voice and by Tap, which halts the mouth timer and the breathing and
 * schedules Idel to restart them. Touch itself is the lock: it goes off at once and comes back
 * after 3 seconds, by which time Idel has run at 2.
 */
#include "Rat.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

Action wag(float degrees)
{
    return repeat(3, swing(degrees, 0.25f));
}

} // namespace

void Rat::init()
{
    addShadow(this, {502, 167}, {.scale = 0.6f});
    trunk_ = addBox(this, {219, 273}, {399, 164}, {.z = 1, .anchor = {0.5f, 0}});
    tail_ = addPart(trunk_, "Rat_tail.png", {200, 35}, {.anchor = {0.1f, 0}});
    leftLeg_ = addPart(trunk_, "Rat_leg_L.png", {58, 43}, {.anchor = {0.7f, 1}});
    rightLeg_ = addPart(trunk_, "Rat_leg_R.png", {158, 33}, {.anchor = {0.7f, 1}});
    addPart(trunk_, "Rat_body.png", {109.5f, 136.5f});
    // Forearm and hand are nested under the upper arm, so showing or turning leftArm_ takes the
    // whole limb with it; rightArm_ is built the same way.
    leftArm_ = addPart(trunk_, "Rat_uper_hand_L.png", {51, 216}, {.hidden = true});
    Sprite* leftForearm = addPart(leftArm_, "Rat_uper_hand_L2.png", {-25, 36});
    addPart(leftForearm, "Rat_hand_L.png", {20, 58});
    rightArm_ = addPart(trunk_, "Rat_uper_hand_R.png", {158, 213}, {.hidden = true});
    Sprite* rightForearm = addPart(rightArm_, "Rat_uper_hand_R2.png", {11, 6});
    addPart(rightForearm, "Rat_hand_R.png", {-18, 12});
    leftRestingHand_ = addPart(trunk_, "Rat_Dummy_hand_L.png", {50, 190});
    rightRestingHand_ = addPart(trunk_, "Rat_Dummy_hand_R.png", {146, 190});

    // An anchor y of -0.5 puts the pivot half the box's height below its lower edge, so breathing
    // lifts the head as well as stretching it.
    head_ = addBox(this, {212, 194}, {392, 406}, {.z = 1, .anchor = {0.5f, -0.5f}});
    leftEar_ = addPart(head_, "Rat_ear_L.png", {61, 134}, {.anchor = {0.9f, 0.3f}});
    rightEar_ = addPart(head_, "Rat_ear_R.png", {160, 142}, {.anchor = {0, 0.5f}});
    addPart(head_, "Rat_FACE.png", {106, 97});
    addPart(head_, "Rat_nose.png", {80, 51}, {.anchor = {0, 0.5f}});
    lip_ = addPart(head_, "Rat_lip.png", {105, 24});
    addPart(head_, "Rat_lip - Copy.png", {104, 24});
    addPart(head_, "Rat_eye_white_R.png", {54, 94});
    addPart(head_, "Rat_eye_white_R.png", {163, 84});
    addPart(head_, "Rat_eye_ball_L.png", {53, 95});
    addPart(head_, "Rat_eye_ball_L.png", {162, 85});
    addPart(head_, "Rat_eye_brow_L.png", {57, 133});
    addPart(head_, "Rat_eye_brow_R.png", {167, 123});
    leftBlink_ = addPart(head_, "Rat_L_EB.png", {54, 96}, {.hidden = true});
    rightBlink_ = addPart(head_, "Rat_R_EB.png", {163, 87}, {.hidden = true});

    scheduleOnce(&Rat::set_touch, firstTouchDelay(3, 0));
    Idel_EB();
}

void Rat::Idel()
{
    trunk_->runAlone(breathe({1, 1.035f}, stepTime));
    head_->runAlone(breathe({1, 1.06f}, stepTime));
    tail_->runAlone(forever(swing(-10, 0.5f)));
    mouthState_.restart();
    // Tap removes this timer, so each restart of the idle has to set it up again, together with a
    // fresh mouthState_.
    reschedule(&Rat::change_mouth, {.firstDelay = 1, .interval = 2});
}

void Rat::Idel_EB()
{
    Idel();
    // Tap leaves these loops alone and brings back Idel rather than this method, so the blinking
    // started by init carries on through touches.
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
}

void Rat::change_mouth()
{
    lip_->setVisible(!mouthState_.takeTurn());
}

void Rat::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_, head_}))
        return;
    audio().stopAllEffects();
    Sound_Call();
    setTouchEnabled(false);
    Tap();
    reschedule(&Rat::set_touch, 3);
}

void Rat::Tap()
{
    // Stops the mouth timer first, so that it can't hide lip_ again during the hops.
    unschedule(&Rat::change_mouth);
    for (Sprite* part : {lip_, leftArm_, rightArm_})
        part->setVisible(true);
    for (Sprite* hand : {leftRestingHand_, rightRestingHand_})
        hand->setVisible(false);

    // Trunk and head are siblings and need identical hops to stay joined. The waits of 0, 0.5 and
    // 1.0 put three 0.5-second hops end to end, finishing at 1.5, ahead of Idel at 2. The old
    // actions are cleared once, before the loop, because runAlone inside it would drop the hops
    // already queued.
    for (Layer* box : {trunk_, head_}) {
        box->stopActions();
        for (float wait : {0.0f, 0.5f, 1.0f})
            box->run(sequence(delay(wait), jumpBy({0, 0}, 150, 1, 0.5f)));
    }
    head_->run(wag(5));
    leftEar_->runAlone(wag(-25));
    rightEar_->runAlone(wag(25));
    for (Sprite* limb : {leftArm_, rightArm_, leftLeg_, rightLeg_})
        limb->runAlone(wag(15));
    reschedule(&Rat::Idel, 2);
}

} // namespace pellowen
