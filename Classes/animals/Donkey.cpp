/*
 * Animates a donkey whose head_ box hangs from trunk_, so a hop of the trunk carries everything
 * but the shadow. The layer itself serves as the lock: delays run on it make busy() true, and
 * while they last Idle does nothing and touches are refused. A tap takes that lock, restores the
 * recorded rest state, starts the hops and lets the voice hold the lock for longer.
 */
#include "Donkey.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float halfStep = stepTime / 2;

Action kick(float degrees)
{
    // Two kicks of a quarter second out and a quarter back take 1 s, the same as the two
    // half-second hops in Tap.
    return repeat(2, swing(degrees, halfStep));
}

} // namespace

void Donkey::init()
{
    trunk_ = addBox(this, {616, 815}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {365, 400}, {0, 403}, {.z = 1});
    addShadow(this, {284, 35}, {.z = -1, .scale = 1.15f});

    leftEar_ = addPart(head_, "Donkey_Ear_L_(C).png", {167, 268}, {.anchor = {0.5f, 0}});
    addPart(head_, "Donkey_Face_(C).png", {253, 109}, {.anchor = {0.8f, 0.2f}});
    addPart(head_, "Donkey_Hair_(C).png", {336, 103}, {.anchor = {1, 0.45f}});
    rightEar_ = addPart(head_, "Donkey_Ear_R_(C).png", {250, 204}, {.anchor = {0.1f, 0.1f}});
    mouth_ = addPart(head_, "Donkey_Mouith_(C).png", {94, 172}, {.anchor = {0.6f, 1}});
    addPart(head_, "Donkey_Eye_Brow_L_(C).png", {133, 240});
    addPart(head_, "Donkey_Eye_Brow_R_(C).png", {204, 216});
    addPart(head_, "Donkey_Eye_White_L_(C).png", {118, 203});
    addPart(head_, "Donkey_Eye_White_R_(C).png", {183, 177});
    leftEye_ = addPart(head_, "Donkey_Eye_Ball_L_(C).png", {115, 190});
    rightEye_ = addPart(head_, "Donkey_Eye_Ball_R_(C).png", {185, 166});
    leftBlink_ = addPart(head_, "Donkey_EB_L_(C).png", {120, 202}, {.hidden = true});
    rightBlink_ = addPart(head_, "Donkey_EB_R_(C).png", {183, 177}, {.hidden = true});

    tail_ = addPart(trunk_, "Donkey_Tail.png", {522, 275}, {.anchor = {0, 0.9f}});
    farForeleg_ = addPart(trunk_, "Donkey_Back_L_Hand_1_1.png", {224, 300}, {.anchor = {1, 1}});
    farForeShin_ = addPart(farForeleg_, "Donkey_Back_L_Hand_1_2.png", {30, 27}, {.anchor = {0.6f, 0.8f}});
    farForeHoof_ = addPart(farForeShin_, "Donkey_Back_L_Hand_1_3.png", {7, 14}, {.anchor = {0.5f, 0.9f}});
    farHindLeg_ = addPart(trunk_, "Donkey_Back_R_Leg_1.png", {406, 194}, {.anchor = {0.7f, 0.9f}});
    farHindHoof_ = addPart(farHindLeg_, "Donkey_Back_R_Leg_2.png", {4, 11}, {.anchor = {0.5f, 0.9f}});
    addPart(trunk_, "Donkey_Body.png", {340, 148}, {.anchor = {0.5f, 0}});
    nearForeleg_ = addPart(trunk_, "Donkey_Front_R_Hnad_1.png", {238, 274}, {.anchor = {0.5f, 1}});
    nearForeShin_ = addPart(nearForeleg_, "Donkey_Front_R_Hnad_2.png", {40, 38}, {.anchor = {0.5f, 0.9f}});
    nearForeHoof_ = addPart(nearForeShin_, "Donkey_Front_R_Hnad_3.png", {15, 12}, {.anchor = {0.5f, 0.9f}});
    nearHindLeg_ = addPart(trunk_, "Donkey_Front_R_Leg_1.png", {454, 300}, {.anchor = {0.5f, 0.9f}});
    nearHindShin_ = addPart(nearHindLeg_, "Donkey_Front_R_Leg_2.png", {85, 18}, {.anchor = {0.5f, 0.9f}});
    nearHindHoof_ = addPart(nearHindShin_, "Donkey_Front_R_Leg_3.png", {14, 15}, {.anchor = {0.5f, 0.9f}});
    // Has to follow the creation of both boxes, since Tap later hops to the trunk position stored
    // here.
    restPositions_.record({trunk_, head_});

    scheduleEvery(&Donkey::Idle, 2 * stepTime);
    scheduleOnce(&Donkey::set_touch, firstTouchDelay(3, 0));
}

void Donkey::Idle()
{
    if (busy())
        return;
    // Idle_EB calls Idle again, which draws anew, so the chain ends at the first draw that fails.
    // The body moves below therefore start once per tick, however many draws succeed.
    if (oneInThree())
        return Idle_EB();

    // Tap leaves the open-mouth picture in place; the first idle tick after the lock ends puts the
    // closed one back.
    mouth_->showPicture("Donkey_Mouith_(C).png");
    trunk_->run(pulse({1, 1.02f}, stepTime));
    for (Sprite* part : {tail_, leftEar_, rightEar_})
        part->run(swish(-5, stepTime));
    mouth_->run(pulse(0.95f, stepTime));
    for (Sprite* eye : {leftEye_, rightEye_})
        eye->run(pulse(1.05f, stepTime));
}

void Donkey::Idle_EB()
{
    Idle();
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(sequence(delay(halfStep), flash(0.1f)));
}

void Donkey::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    audio().stopAllEffects();
    // Holds the lock for 1 s, the length of the two hops. The voice methods add delays of 2, 2.2
    // or 3 s beside it, and the longest one decides when the donkey can be tapped again.
    run(delay(2 * stepTime));
    restPositions_.resetAll();
    Tap();
    Sound_Call();
}

void Donkey::Tap()
{
    mouth_->showPicture("Donkey_mouth_open.png");
    // Jumping to the recorded position, not by an offset, makes both hops land on the same spot.
    trunk_->run(repeat(2, jumpTo(restPositions_[trunk_], 300, 1, stepTime)));
    for (Sprite* leg : {farForeleg_, nearForeleg_})
        leg->run(kick(30));
    // Angles add up along the chain from leg to shin to hoof. At full kick the far hoof stands at
    // 30 - 60 - 30 = -60 degrees and the near one at 30 - 80 - 30 = -80.
    farForeShin_->run(kick(-60));
    nearForeShin_->run(kick(-80));
    for (Sprite* hoof : {farForeHoof_, nearForeHoof_})
        hoof->run(kick(-30));
    for (Sprite* leg : {farHindLeg_, nearHindLeg_})
        leg->run(kick(10));
    // The far hind hoof cancels its leg's turn, 10 - 10 = 0, and so stays level.
    for (Sprite* part : {farHindHoof_, nearHindShin_, nearHindHoof_})
        part->run(kick(-10));
    leftEar_->run(kick(40));
    for (Sprite* part : {rightEar_, tail_})
        part->run(kick(-40));
}

void Donkey::AnimalSoundSFX()
{
    voice_.cry();
    run(delay(2));
}

void Donkey::AnimalNameVocal()
{
    voice_.sayName();
    run(delay(2.2f));
}

void Donkey::AnimalProperty()
{
    voice_.sayFact();
    run(delay(3));
}

} // namespace pellowen
