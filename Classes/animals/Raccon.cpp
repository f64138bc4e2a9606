/*
 * Builds a raccoon from sprite parts, sways it on repeating timers and plays a livelier routine
 * when it is touched. init builds the node tree, records rest positions, starts the timers through
 * Call_Idel and turns touch on later. An accepted touch stops the sway, runs Tap, lets voice_
 * speak and brings Call_Idel back after 1 second. trunk_ doubles as a lock: the voice methods run
 * a bare delay on it, and touchBegan refuses touches while it is busy.
 */
#include "Raccon.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.3f;
constexpr float halfTap = 0.4f;

Action shake(float degrees, float quarter)
{
    return sequence(swing(-degrees, quarter), swing(degrees, quarter));
}

Action twitch(float degrees, Vec2 scale, float half)
{
    // The turn takes half each way but the scaling takes stepTime, so with halfTap the scale
    // settles in 0.3 while the turn goes on to 0.4.
    return sequence(together(rotateTo(degrees, half), scaleTo(scale, stepTime)),
                    together(rotateTo(0, half), scaleTo(1, stepTime)));
}

} // namespace

void Raccon::init()
{
    addShadow(this, {406, 85}, {.scale = 0.8f});
    whole_ = addGroup(this, {0, 0}, {.z = 100});
    whole_->setScale(0.9f);
    // Legs and hands hang from whole_, not inner_, so the idle sway of inner_ moves trunk and head
    // over still limbs, while a jump of whole_ carries them too.
    inner_ = addGroup(whole_, {0, 0}, {.z = 2});
    trunk_ = addBox(inner_, {350, 200}, {208, 33}, {.z = 2});
    head_ = addBox(inner_, {280, 225}, {205, 188}, {.z = 3});

    addPart(whole_, "Raccon_R_leg.png", {331, 156}, {.z = 1, .anchor = {0.5f, 1}});
    addPart(whole_, "Raccon_L_leg.png", {483, 88}, {.z = 1, .anchor = {0.1f, 0.65f}});
    tail_ = addPart(trunk_, "Raccon_tail.png", {311, 93}, {.z = 3, .anchor = {0.05f, 0.05f}});
    body_ = addPart(trunk_, "Raccon_body.png", {200, 35}, {.z = 3, .anchor = {0.5f, 0}});
    rightHand_ = addPart(whole_, "Raccon_R_hand.png", {411, 193}, {.z = 3, .anchor = {0.4f, 0.95f}});
    leftHand_ = addPart(whole_, "Raccon_L_hand.png", {293, 200}, {.z = 2, .anchor = {0.7f, 0.95f}});
    leftEar_ = addPart(head_, "Raccon_L_ear.png", {63, 132}, {.z = 1, .anchor = {0.6f, 0.4f}});
    rightEar_ = addPart(head_, "Raccon_R_ear.png", {213, 141}, {.z = 1, .anchor = {0.3f, 0.3f}});
    addPart(head_, "Raccon_face.png", {138, 97}, {.z = 1});
    mouth_ = addPart(head_, "Raccon_mouth.png", {140, 34}, {.z = 1});
    nose_ = addPart(head_, "Raccon_Nose.png", {140, 45}, {.z = 1, .anchor = {0.5f, 0}});
    addPart(head_, "Raccon_eye_whitepart_L.png", {87, 97}, {.z = 1});
    addPart(head_, "Raccon_eye_whitepart_R.png", {193, 98}, {.z = 1});
    addPart(head_, "Raccon_eyeball_L.png", {87, 99}, {.z = 1});
    addPart(head_, "Raccon_eyeball_R.png", {190, 97}, {.z = 1});
    leftBlink_ = addPart(head_, "Raccon_Eyeblink_Left.png", {87, 97}, {.z = 1, .hidden = true});
    rightBlink_ = addPart(head_, "Raccon_Eyeblink_Right.png", {192, 98}, {.z = 1, .hidden = true});
    // Must follow the placing of these nodes and precede Call_Idel, since Idle and Tap look up
    // their targets here.
    restPositions_.record({head_, leftHand_, rightHand_, inner_, whole_});

    Call_Idel();
    scheduleOnce(&Raccon::Set_touch, firstTouchDelay(2.5f, 0));
}

void Raccon::Idle()
{
    head_->setAnchor({0.5f, 0});
    head_->run(shake(2, stepTime / 2));
    inner_->run(softShift(restPositions_[inner_], {2, 2}, stepTime));
    inner_->run(softPulse({1.005f, 1.005f}, stepTime));
    tail_->run(swing(-10, stepTime));
    rightEar_->run(twitch(8, {0.95f, 1}, stepTime));
    leftEar_->run(twitch(-10, {0.95f, 1}, stepTime));
    nose_->run(pulse(1.02f, stepTime));
    mouth_->run(pulse({1.02f, 1}, stepTime));
}

void Raccon::Idle_EB()
{
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->run(flash(0.2f));
}

void Raccon::Call_Idel()
{
    scheduleEvery(&Raccon::Idle, 2 * stepTime);
    scheduleEvery(&Raccon::Idle_EB, 6 * stepTime);
}

void Raccon::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {trunk_, head_}) || trunk_->busy())
        return;
    // Has to come before Sound_Call, or it would cut off the clip just started.
    audio().stopAllEffects();
    unschedule(&Raccon::Idle);
    Tap();
    Sound_Call();
    reschedule(&Raccon::Call_Idel, 1);
}

void Raccon::Tap()
{
    nose_->run(repeat(2, shake(10, 0.1f)));
    tail_->run(shake(15, 0.2f));
    mouth_->run(softPulse({1.05f, 1}, halfTap));
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->run(sequence(delay(0.2f), flash(0.2f)));
    body_->run(softPulse({1, 1.3f}, halfTap));
    // The lift is relative but the return goes to the recorded place, so offsets don't build up:
    // the left hand rises from y 200 to 245 and is back at 200 after 0.8 seconds, before Call_Idel
    // returns at 1.
    for (Node* part : std::initializer_list<Node*>{head_, leftHand_, rightHand_})
        part->run(sequence(moveBy({0, 45}, halfTap), sineOut(moveTo(restPositions_[part], halfTap))));
    leftHand_->run(swing(10, halfTap));
    rightHand_->run(swing(-10, halfTap));
    rightEar_->run(twitch(8, {0.95f, 0.85f}, halfTap));
    leftEar_->run(twitch(-10, {0.95f, 0.85f}, halfTap));
    whole_->run(jumpTo(restPositions_[whole_], 200, 1, 0.5f));
}

void Raccon::AnimalSoundSFX()
{
    voice_.cry();
    // Nothing else in this class runs on trunk_, so this delay alone sets how long touches are
    // refused. An animation put on trunk_ would block touches as well.
    trunk_->run(delay(1.5f));
}

void Raccon::AnimalNameVocal()
{
    voice_.sayName();
    trunk_->run(delay(2));
}

void Raccon::AnimalProperty()
{
    voice_.sayFact();
    trunk_->run(delay(3));
}

} // namespace pellowen
