/*
 * Keeps a dragonfly hovering with small endless loops on its wings, face, tail, horns and legs,
 * all started by Idle. A tap on body, face or tail overrides the wing and leg loops with a burst
 * of beats and a bend while whole_ jumps, and Idle is queued to start the loops again after 1 s.
 * Touch stays off for 1.5 s, so the next tap finds the idle already running. No sound is played
 * here.
 */
#include "DragonFly.h"

namespace pellowen {
namespace {

// Legs are pinned by their upper right corner, so they swing from the body end and the free end
// moves.
constexpr Vec2 topRight{1, 1};
constexpr PartOptions nearLeg{.z = 3, .anchor = topRight};
constexpr PartOptions farLeg{.z = 2, .anchor = topRight};
constexpr PartOptions foot{.z = 3, .anchor = topRight};
constexpr PartOptions wholeLeg{.z = 3, .anchor = topRight, .hidden = true};

Action shuffle(float degrees, float lastTime)
{
    // The last turn goes to an absolute angle, so the loop also brings back a leg that Tap left
    // bent. A different lastTime changes the length of the loop, and legs given 0.3 and 0.5 s
    // drift out of step.
    return forever(rock(0, degrees, 0.3f), rotateTo(-degrees, lastTime));
}

} // namespace

void DragonFly::init()
{
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_);
    Layer* head = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0.6f}, .size = Vec2{200, 160}});

    addPart(trunk, "DragonFly_BackLeg1.png", {398, 228}, {.z = 2, .anchor = topRight, .hidden = true});
    addPart(trunk, "DragonFly_BackLeg2.png", {453, 222}, {.z = 2, .anchor = {0.69f, 1}, .hidden = true});
    addPart(trunk, "DragonFly_BackLeg3.png", {498, 227}, {.z = 2, .anchor = {0.5f, 1}, .hidden = true});
    body_ = addPart(trunk, "DragonFly_Body.png", {361, 269}, {.z = 3, .anchor = {0, 0.5f}});
    tail_ = addPart(trunk, "DragonFly_Tail.png", {464, 270}, {.z = 2, .anchor = {0, 0.5f}});

    face_ = addPart(head, "DragonFly_Face.png", {386, 304}, {.z = 3, .anchor = {1, 0.5f}});
    // Lids, horns and eyes are children of the face, so they follow it when it rocks.
    rightBlink_ = addPart(face_, "DragonFlyEyeblink_Right.png", {45, 110}, {.z = 3, .hidden = true});
    leftBlink_ = addPart(face_, "DragonEyeblink_Left.png", {116, 80}, {.z = 3, .hidden = true});
    leftHorn_ = addPart(face_, "DragonFly_L_Horn.png", {133, 120}, {.z = -1, .anchor = {0, 0}});
    rightHorn_ = addPart(face_, "DragonFly_R_Horn.png", {94, 131}, {.z = -1, .anchor = {1, 0}});
    addPart(face_, "DragonFly_L_White.png", {116, 81}, {.z = 1});
    addPart(face_, "DragonFly_R_White.png", {46, 110}, {.z = 1});
    addPart(face_, "DragonFly_L_Eyeball.png", {116, 81}, {.z = 1});
    addPart(face_, "DragonFly_R_Eyeball.png", {46, 110}, {.z = 1});
    addPart(face_, "DragonFly_Mouth.png", {63, 34}, {.z = 1});

    // The order in wings_ matters. The first two are hinged at their lower right corner and drawn
    // behind the body, the last two at their lower left and in front of it; Idle and Tap pick the
    // direction of the beat by index.
    wings_[0] = addPart(trunk, "DragonFly_Wing1.png", {455, 291}, {.z = 2, .anchor = {1, 0}});
    wings_[1] = addPart(trunk, "DragonFly_Wing2.png", {498, 299}, {.z = 2, .anchor = {1, 0}});
    wings_[2] = addPart(trunk, "DragonFly_Wing3.png", {425, 285}, {.z = 4, .anchor = {0, 0}});
    wings_[3] = addPart(trunk, "DragonFly_Wing4.png", {435, 272}, {.z = 4, .anchor = {0, 0}});

    addPart(trunk, "DragonFly_FrontLeg1.png", {435, 239}, wholeLeg);
    addPart(trunk, "DragonFly_FrontLeg2.png", {485, 247}, wholeLeg);
    addPart(trunk, "DragonFly_FrontLeg3.png", {522, 262}, wholeLeg);
    addPart(trunk, "DragonFly_FrontLeg1_Part3.png", {429, 236}, nearLeg);
    // Just the shins are stored, as each carries its foot along; the upper leg pieces stay still.
    nearShins_[0] = addPart(trunk, "DragonFly_FrontLeg1_Part2.png", {375, 207}, nearLeg);
    addPart(nearShins_[0], "DragonFly_FrontLeg1_Part1.png", {17, 9}, foot);
    addPart(trunk, "DragonFly_FrontLeg2_Part3.png", {484, 246}, nearLeg);
    nearShins_[1] = addPart(trunk, "DragonFly_FrontLeg2_Part2.png", {434, 210}, nearLeg);
    addPart(nearShins_[1], "DragonFly_FrontLeg2_Part1.png", {24, 28}, foot);
    addPart(trunk, "DragonFly_FrontLegLeg3_Part3.png", {522, 261}, nearLeg);
    nearShins_[2] = addPart(trunk, "DragonFly_FrontLegLeg3_Part2.png", {494, 215}, nearLeg);
    addPart(nearShins_[2], "DragonFly_FrontLegLeg3_Part1.png", {27, 13}, foot);
    // The far legs reuse the near side's pictures, with a z of 2 that puts them behind the body at
    // 3.
    farShins_[0] = addPart(trunk, "DragonFly_FrontLeg1_Part2.png", {400, 230}, farLeg);
    addPart(farShins_[0], "DragonFly_FrontLeg1_Part1.png", {13, 5}, foot);
    farShins_[1] = addPart(trunk, "DragonFly_FrontLeg2_Part2.png", {466, 225}, farLeg);
    addPart(farShins_[1], "DragonFly_FrontLeg2_Part1.png", {26, 31}, foot);
    farShins_[2] = addPart(trunk, "DragonFly_FrontLegLeg3_Part2.png", {516, 234}, farLeg);
    addPart(farShins_[2], "DragonFly_FrontLegLeg3_Part1.png", {30, 5}, foot);

    scheduleOnce(&DragonFly::Set_touch, 0.3f);
    scheduleOnce(&DragonFly::Idle, 0);
    scheduleEvery(&DragonFly::Idle_EB, 2.5f);
}

void DragonFly::Idle()
{
    // Tap's jump on whole_ lasts the same 1 s as the wait for Idle, so a runAlone here could cut
    // its landing short.
    breath_.play(whole_, breathe({1, 1.02f}, 0.8f));
    face_->runAlone(forever(rock(2, -2, 0.5f)));
    tail_->runAlone(forever(rock(3, -3, 0.3f)));
    leftHorn_->runAlone(forever(rock(3, -3, 0.1f)));
    rightHorn_->runAlone(forever(rock(-3, 3, 0.1f)));
    nearShins_[0]->runAlone(shuffle(1, 0.3f));
    for (Sprite* shin : {nearShins_[1], nearShins_[2]})
        shin->runAlone(shuffle(1, 0.5f));
    for (Sprite* shin : farShins_)
        shin->runAlone(shuffle(-1, 0.3f));
    for (Sprite* wing : {wings_[0], wings_[1]})
        wing->runAlone(forever(rock(3, -3, 0.2f)));
    for (Sprite* wing : {wings_[2], wings_[3]})
        wing->runAlone(forever(rock(-3, 3, 0.2f)));
}

void DragonFly::Idle_EB()
{
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(flash(0.2f));
}

void DragonFly::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, face_, tail_}))
        return;
    Tap();
    setTouchEnabled(false);
    scheduleOnce(&DragonFly::Set_touch, 1.5f);
}

void DragonFly::Tap()
{
    for (std::size_t i = 0; i < wings_.size(); ++i) {
        // The beats are 8, 9, 10 and 11 degrees, so no two wings move alike.
        const float beat = 8 + static_cast<float>(i);
        // The beats are relative, so this sets the angle they start from and return to: wing 0
        // moves between -15 and -7, wing 3 between 15 and 26. Ten rounds of 0.1 s fill the 1 s of
        // the jump.
        wings_[i]->setRotation(i < 2 ? -15 : 15);
        wings_[i]->runAlone(repeat(10, rotateBy(beat, 0.05f), rotateBy(-beat, 0.05f)));
    }
    face_->run(repeat(2, swing(5, 0.1f)));
    // The target is the origin because init placed whole_ there; the jump peaks 230 above it.
    whole_->run(jumpTo({0, 0}, 230, 1, 1));
    // The legs stay bent until the idle turns them back.
    for (const auto& side : {nearShins_, farShins_}) {
        for (Sprite* shin : side) {
            // Sets -15 at once and eases on to -20, where the shin stays until Idle replaces this
            // action.
            shin->setRotation(-15);
            shin->runAlone(rotateBy(-5, 0.1f));
        }
    }
    scheduleOnce(&DragonFly::Idle, 1);
}

} // namespace pellowen
