/*
 * Drives a caterpillar by repeating timers rather than endless actions: Call_Idel sets up Idle and
 * Idle_EB, which each start one round of short movements. A tap stops the Idle timer, plays Tap
 * and brings Call_Idel back after 0.8 s. lips_ doubles as the lock: touchBegan refuses taps while
 * it has an action, and the Animal methods give it a bare delay to stretch that time.
 */
#include "Caterpillar.h"

#include "ImageChange.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;

/// One part's share in the wave that runs down the body.
Action swell(Vec2 scale, int turn)
{
    // Each turn waits 0.1 s longer than the one before: turn 0 starts at once, turn 3 after 0.3 s.
    return sequence(delay(0.1f * static_cast<float>(turn)), softPulse(scale, 0.2f));
}

} // namespace

void Caterpillar::init()
{
    addShadow(this, {470, 130}, {.scale = 1.4f});
    Layer* whole = addGroup(this, {0, -100}, {.z = 1});
    head_ = addBox(whole, {220, 220}, {170, 209}, {.z = 3});
    trunk_ = addBox(whole, {610, 320}, {169, 149}, {.z = 2});
    Layer* features = addGroup(head_, {0, 0}, {.z = 2});

    // These parts share one z, so the order of adding decides what overlaps what. That is why the
    // indices do not run in sequence; sorting the lines would change the picture.
    backLegs_[3] = addPart(trunk_, "Caterpiller_Leg_back4.png", {516, 95}, {.z = 1, .anchor = {0.55f, 1}});
    backLegs_[2] = addPart(trunk_, "Caterpiller_Leg_back3.png", {423, 79}, {.z = 1, .anchor = {0.5f, 1}});
    backLegs_[1] = addPart(trunk_, "Caterpiller_Leg_back2.png", {297, 61}, {.z = 1, .anchor = {0.6f, 0.7f}});
    backLegs_[0] = addPart(trunk_, "Caterpiller_Leg_back1.png", {182, 76}, {.z = 1, .anchor = {1, 1}});
    frontLegs_[3] = addPart(trunk_, "Caterpiller_Leg_front4.png", {556, 101}, {.z = 1, .anchor = {0.5f, 1}});
    segments_[3] = addPart(trunk_, "Caterpiller_body_4.png", {464, 143}, {.z = 1, .anchor = {0.05f, 0.5f}});
    segments_[2] = addPart(trunk_, "Caterpiller_body_3.png", {371, 129}, {.z = 1, .anchor = {0.05f, 0.5f}});
    segments_[1] = addPart(trunk_, "Caterpiller_body_2.png", {267, 117}, {.z = 1, .anchor = {0.05f, 0.5f}});
    segments_[0] = addPart(trunk_, "Caterpiller_body_1.png", {137, 121}, {.z = 1, .anchor = {0.05f, 0.5f}});
    frontLegs_[1] = addPart(trunk_, "Caterpiller_Leg_front2.png", {376, 67}, {.z = 1, .anchor = {0.4f, 1}});
    frontLegs_[2] = addPart(trunk_, "Caterpiller_Leg_front3.png", {481, 77}, {.z = 1, .anchor = {0.5f, 1}});
    frontLegs_[0] = addPart(trunk_, "Caterpiller_Leg_front1.png", {241, 73}, {.z = 1, .anchor = {0.4f, 1}});
    addPart(head_, "Caterpiller_Face.png", {106, 107}, {.z = 1});
    lips_ = addPart(features, "Caterpiller_Lips.png", {101, 45}, {.z = 1});
    leftEar_ = addPart(head_, "Caterpiller_L_Ear.png", {70, 195}, {.z = 1, .anchor = {1, 0}});
    rightEar_ = addPart(head_, "Caterpiller_R_Ear.png", {128, 201}, {.z = 1, .anchor = {0, 0}});
    addPart(features, "Caterpillar_eye_white_L.png", {46, 129}, {.z = 1});
    addPart(features, "Caterpillar_eye_white_R.png", {162, 128}, {.z = 1});
    addPart(features, "Caterpillar_eyeball_L.png", {47, 128}, {.z = 1});
    addPart(features, "Caterpillar_eyeball_R.png", {162, 121}, {.z = 1});
    leftBlink_ = addPart(features, "Caterpillar_Eyeblink_Left.png", {46, 130}, {.z = 1, .hidden = true});
    rightBlink_ = addPart(features, "Caterpillar_Eyeblink_Right.png", {161, 127}, {.z = 1, .hidden = true});
    // Recorded before the first Idle, which shifts the head around this place, and before a tap,
    // which resets to it.
    restPositions_.record({head_, trunk_});

    Call_Idel();
    scheduleOnce(&Caterpillar::Set_Touch, firstTouchDelay(2.5f, 0));
}

void Caterpillar::Idle()
{
    voice_.stopCry();
    head_->setAnchor({0.5f, 0});
    head_->run(pulse({1, 1.02f}, stepTime));
    head_->run(swing(5, stepTime));
    // Shifting around the recorded rest instead of the current place keeps repeated rounds from
    // adding up to a drift.
    head_->run(softShift(restPositions_[head_], {2, 2}, stepTime));
    leftEar_->run(swing(10, stepTime));
    rightEar_->run(swing(-10, stepTime));
    for (Sprite* leg : backLegs_)
        leg->run(swing(-10, stepTime));
    for (Sprite* leg : frontLegs_)
        leg->run(swing(10, stepTime));
    trunk_->run(pulse({1, 1.01f}, stepTime));
}

void Caterpillar::Idle_EB()
{
    voice_.stopCry();
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->run(flash(0.2f));
}

void Caterpillar::Call_Idel()
{
    // With stepTime at 0.5 a round starts every 1 s and a blink every 3 s. The movements in Idle
    // use stepTime too, so they change pace together with the timer.
    scheduleEvery(&Caterpillar::Idle, 2 * stepTime);
    scheduleEvery(&Caterpillar::Idle_EB, 6 * stepTime);
}

void Caterpillar::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {trunk_}) || lips_->busy())
        return;
    audio().stopAllEffects();
    // Only Idle is stopped, and the blink timer keeps going. Idle fires every second, so without
    // this a round could start in the middle of the wave.
    unschedule(&Caterpillar::Idle);
    Tap();
    reschedule(&Caterpillar::Call_Idel, 0.8f);
    Sound_Call();
}

void Caterpillar::Tap()
{
    // A tap can catch the idle shift partway, so the groups return to their resting places first.
    restPositions_.resetAll();
    // Zeroes the angle because an idle swing may be cut off midway, and the leftover tilt would
    // carry over into the new swing.
    const auto restart = [](Sprite* part, Action turn) {
        part->setRotation(0);
        part->runAlone(std::move(turn));
    };
    restart(leftEar_, repeat(2, swing(15, 0.2f)));
    restart(rightEar_, repeat(2, swing(-15, 0.2f)));
    for (Sprite* leg : backLegs_)
        restart(leg, swing(10, 0.4f));
    for (Sprite* leg : frontLegs_)
        restart(leg, swing(-10, 0.4f));
    head_->run(repeat(2, swing(6, 0.2f)));
    // The last step puts the ordinary lips back. While the chain runs it also makes lips_ busy.
    lips_->run(sequence(ImageChange::create("Caterpiller_Happy_Lips.png"), softPulse({1.02f, 1}, 0.4f),
                        ImageChange::create("Caterpiller_Lips.png")));

    // Front legs 1 and 2 trade turns: index 2 swells on turn 1, 0.1 s in, and index 1 on turn 2,
    // 0.2 s in. Segments and back legs keep their array order.
    const std::array frontLegsInTurn{frontLegs_[0], frontLegs_[2], frontLegs_[1], frontLegs_[3]};
    for (int turn = 0; turn < 4; ++turn) {
        segments_[turn]->run(swell({1.12f, 1.1f}, turn));
        // The swell is added after restart, whose runAlone would otherwise remove it.
        for (Sprite* leg : {backLegs_[turn], frontLegsInTurn[turn]})
            leg->run(swell({1.05f, 1.05f}, turn));
    }
}

void Caterpillar::AnimalSoundSFX()
{
    voice_.cry();
    // Moves nothing; it only holds the lock for 2 s.
    lips_->run(delay(2));
}

void Caterpillar::AnimalNameVocal()
{
    voice_.sayName();
    lips_->run(delay(2));
}

void Caterpillar::AnimalProperty()
{
    voice_.sayFact();
    lips_->run(delay(3));
}

} // namespace pellowen
