/*
 * Assembles the deer from a trunk group and a head group under whole_, with each jointed leg made
 * of an upper sprite that carries a lower one. Idle loops run on whole_, ears, horns and tail, and
 * a tap adds a trot on the legs without stopping them. Touch is off from the tap until the delay
 * set by the chosen voice method has passed.
 */
#include "Deer.h"

namespace pellowen {
namespace {

constexpr float poseTime = 0.4f;
constexpr float trotRate = 0.7f;

// Moves and turns a leg part in the same 0.4 s, because a bend needs the joint to shift as well as
// rotate.
Action pose(Vec2 position, float degrees)
{
    return together(moveTo(position, poseTime), rotateTo(degrees, poseTime));
}

Action trot(Action firstPose, Action secondPose)
{
    // Two rounds of two poses last 4 x 0.4 = 1.6 s before the rate is applied. The last pose
    // passed in is the one the part is left in.
    return atSpeed(trotRate, repeat(2, std::move(firstPose), std::move(secondPose)));
}

/// Straightens a leg part that the trot leaves bent.
Action settle(Vec2 position)
{
    // The delay equals the length of trot's four poses and runs at the same rate, so the
    // straightening starts just as the trot ends. Change the number of rounds there and this
    // factor of 4 must follow.
    return atSpeed(trotRate, sequence(delay(4 * poseTime), pose(position, 0)));
}

} // namespace

void Deer::init()
{
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    trunk_ = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});
    head_ = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{250, 210}});

    addShadow(trunk_, {467, 44}, {.z = -1});
    frontLegA_.upper = addPart(trunk_, "Deer_FrontLegPart1.png", {553, 257}, {.z = 3, .anchor = {0.5f, 1}});
    frontLegA_.lower =
        addPart(frontLegA_.upper, "Deer_FrontLegPart2.png", {46, 19}, {.z = -1, .anchor = {0.5f, 1}});
    frontLegB_.upper = addPart(trunk_, "Deer_FrontLegPart1.png", {549, 233}, {.z = 2, .anchor = {0.5f, 1}});
    frontLegB_.lower =
        addPart(frontLegB_.upper, "Deer_FrontLegPart2.png", {58, 8}, {.z = -1, .anchor = {0.5f, 1}});
    addPart(trunk_, "Deer_FrontLeg1.png", {590, 245}, {.z = 2, .anchor = {0.5f, 1}, .hidden = true});
    // This leg rests lifted; its trot in Tap ends at -45 and 70 degrees again, which is why it
    // needs no settle.
    frontLegB_.upper->setRotation(-45);
    frontLegB_.lower->setRotation(70);
    body_ = addPart(trunk_, "Deer_Body.png", {470, 320}, {.z = 3});
    backLegA_.upper = addPart(trunk_, "Deer_BackLeg1_Part1.png", {313, 260}, {.z = 3, .anchor = {0, 1}});
    backLegA_.lower =
        addPart(backLegA_.upper, "Deer_BackLeg1_Part2.png", {-5, 36}, {.z = -1, .anchor = {0, 1}});
    backLegB_.upper = addPart(trunk_, "Deer_BackLeg2_Part1.png", {413, 206}, {.z = 2, .anchor = {0.5f, 1}});
    backLegB_.lower =
        addPart(backLegB_.upper, "Deer_BackLeg2_Part2.png", {38, 13}, {.z = -1, .anchor = {0.5f, 1}});
    face_ = addPart(head_, "Deer_Face.png", {609, 399}, {.z = 3, .anchor = {0.5f, 0}});
    eyelid_ = addPart(face_, "Deer_EyeLess.png", {140, 99}, {.hidden = true});
    rightHorn_ = addPart(face_, "Deer_R_Horn.png", {58, 161}, {.z = 2, .anchor = {1, 0}});
    leftEar_ = addPart(face_, "Deer_L_Ear.png", {89, 174}, {.z = -1, .anchor = {0.5f, 0}});
    rightEar_ = addPart(face_, "Deer_R_Ear.png", {70, 108}, {.z = 3, .anchor = {1, 0}});
    leftHorn_ = addPart(face_, "Deer_L_Horn.png", {125, 198}, {.z = -1, .anchor = {0.3f, 0}});
    tail_ = addPart(trunk_, "Deer_Tail.png", {349, 312}, {.z = 2, .anchor = {1, 0.5f}});

    scheduleOnce(&Deer::Idle, 0);
    scheduleEvery(&Deer::Idle_EB, 2.5f);
    scheduleOnce(&Deer::Set_touch, firstTouchDelay(3, 0));
}

void Deer::Idle()
{
    whole_->runAlone(breathe({1, 1.02f}, 0.7f));
    for (Sprite* ear : {rightEar_, leftEar_})
        ear->runAlone(forever(rock(3, -3, 0.5f)));
    for (Sprite* horn : {leftHorn_, rightHorn_})
        horn->runAlone(forever(rock(1, -1, 0.5f)));
    tailSway_.play(tail_, forever(rock(5, -5, 0.5f)));
}

void Deer::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {body_, face_, leftHorn_, frontLegA_.upper, frontLegA_.lower, backLegA_.upper,
                         backLegA_.lower}))
        return;
    // Has to precede Sound_Call, or it would cut off the voice line that has just begun.
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
}

void Deer::Tap()
{
    for (Layer* group : {trunk_, head_})
        group->run(repeat(2, pulse({1, 1.07f}, 0.7f)));
    face_->run(repeat(6, rock(5, -5, 0.4f)));
    tail_->run(repeat(4, rock(-5, 5, 0.4f)));

    // This leg's trot ends bent at -45 degrees, so a settle runs beside it and brings both parts
    // back to the positions given in init.
    backLegA_.upper->run(trot(pose({313, 260}, 0), pose({303, 230}, -45)));
    backLegA_.upper->run(settle({313, 260}));
    backLegA_.lower->run(trot(pose({-5, 36}, 0), pose({20, 44}, 65)));
    backLegA_.lower->run(settle({-5, 36}));
    frontLegB_.upper->run(trot(pose({553, 257}, 0), pose({549, 233}, -45)));
    frontLegB_.lower->run(trot(pose({46, 19}, 0), pose({56, 11}, 70)));
    // The poses come in the opposite order to those of frontLegB_, so one front leg straightens
    // while the other bends.
    frontLegA_.upper->run(trot(pose({536, 232}, -45), pose({553, 257}, 0)));
    frontLegA_.lower->run(trot(pose({58, 8}, 90), pose({46, 19}, 0)));
    backLegB_.upper->run(trot(rotateTo(-20, poseTime), rotateTo(0, poseTime)));
    // The shifts of 5 and -5 cancel within each round: x goes 38, 43, 38, and the part ends where
    // init put it.
    backLegB_.lower->run(trot(together(moveBy({5, 0}, poseTime), rotateTo(40, poseTime)),
                              together(moveBy({-5, 0}, poseTime), rotateTo(0, poseTime))));
    // Idle starts nothing on the legs, so it can resume at 1.5 s while they are still trotting.
    scheduleOnce(&Deer::Idle, 1.5f);
}

void Deer::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Deer::Set_touch, 2.5f);
}

void Deer::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Deer::Set_touch, 2.5f);
}

void Deer::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Deer::Set_touch, 3);
}

} // namespace pellowen
