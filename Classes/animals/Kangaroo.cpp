/*
 * Builds a kangaroo and her joey and switches both between idle loops and three hops. Idle_EB and
 * Tap begin with stopIdle, so neither piles its actions on top of the idle loops. touchBegan turns
 * touch off before Tap, and Tap itself schedules both the return to Idle_EB and the return of
 * touch, because the voice methods in the class schedule nothing.
 */
#include "Kangaroo.h"

namespace pellowen {
namespace {

// Shared by the lids and the eyebrows. Both loops last 1.5 + 0.2 = 1.7 seconds and start together
// in Idle_EB, which keeps them in step; changing the time in one place alone would let them drift
// apart.
constexpr float blinkPause = 1.5f;
constexpr float blinkTime = 0.2f;

Action dropWithEachBlink(Vec2 lowered, Vec2 raised)
{
    return forever(delay(blinkPause), place(lowered), delay(blinkTime), place(raised));
}

} // namespace

void Kangaroo::init()
{
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    Layer* head = addGroup(whole_, {}, {.z = 1, .anchor = {0.8f, 0}, .size = Vec2{630, 1000}});
    Layer* trunk = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{250, 210}});

    // The shadow belongs to the layer and not to whole_, so it stays on the ground while the
    // kangaroo hops.
    addShadow(this, {496, 96}, {.z = -1});
    tail_ = addPart(trunk, "Kangaroo_Tail.png", {611, 159}, {.z = -1, .anchor = {0.2f, 0.8f}});
    body_ = addPart(trunk, "Kangaroo_Body.png", {531, 334});
    addPart(body_, "Kangaroo_Front_Bodypart.png", {89, 161});
    addPart(body_, "Kangaroo_Hole.png", {54, 196});
    leg2_ = addPart(trunk, "Kangaroo_Leg_2.png", {537, 309}, {.z = 1, .anchor = {0.5f, 1}});
    leg1_ = addPart(trunk, "Kangaroo_Leg_1.png", {512, 202}, {.z = -1, .anchor = {0.5f, 1}});

    Sprite* joeyNeck = addPart(trunk, "Kangaroo_Neck.png", {410, 279}, {.z = 1, .anchor = {0.5f, 0}});
    joeyFace_ = addPart(joeyNeck, "Kangaroo_Face.png", {44, 42}, {.z = 2, .anchor = {0.8f, 0.2f}});
    joeyEar1_ = addPart(joeyFace_, "Kangaroo_Baby_Ear_1.png", {22, 99}, {.z = -1, .anchor = {0, 0}});
    joeyEar2_ = addPart(joeyFace_, "Kangaroo_Baby_Ear_2.png", {115, 80}, {.z = -1, .anchor = {0.5f, 0}});
    addPart(joeyFace_, "Kangaroo_White_Part_Eye.png", {56, 83}, {.z = 3});
    addPart(joeyFace_, "Kangaroo_Nose_baby.png", {15, 39}, {.z = 3});
    addPart(joeyFace_, "Kangaroo_lips_baby.png", {43, 30}, {.z = 3});
    addPart(joeyFace_, "Kangaroo_L_Eye_Ballbaby.png", {31, 73}, {.z = 3});
    addPart(joeyFace_, "Kangaroo_R_Eye_Ballbaby.png", {78, 74}, {.z = 3});
    joeyBlink_ = addPart(joeyFace_, "Kangaroo_Baby_eb.png", {56, 83}, {.z = 3, .hidden = true});
    joeyEyebrows_ = addPart(joeyFace_, "Kangaroo_Eye_Brow.png", {56, 104}, {.z = 3});

    momFace_ = addPart(head, "Kangaroo_mom_Face.png", {539, 540}, {.anchor = {0.8f, 0.2f}});
    addPart(momFace_, "Kangaroo_White_Part.png", {82, 123}, {.z = 1});
    addPart(momFace_, "Kangaroo_mom_L_Eye_Ball.png", {43, 111}, {.z = 1});
    addPart(momFace_, "Kangaroo_mom_R_Eye_Ball.png", {109, 112}, {.z = 1});
    momBlink_ = addPart(momFace_, "Kangaroo_eb.png", {82, 123}, {.z = 1, .hidden = true});
    momEar1_ = addPart(momFace_, "Kangaroo_mom_Ear_1.png", {137, 138}, {.z = -1, .anchor = {0, 0}});
    momEar2_ = addPart(momFace_, "Kangaroo_mom_Ear_2.png", {59, 154}, {.z = -1, .anchor = {0.5f, 0}});
    addPart(momFace_, "Kangaroo_Nose.png", {23, 57}, {.z = 3});
    addPart(momFace_, "Kangaroo_lips.png", {65, 42}, {.z = 3});
    momEyebrows_ = addPart(momFace_, "Kangaroo_mom_Eye_Brow.png", {82, 157}, {.z = 3});

    Idle_EB();
    scheduleOnce(&Kangaroo::TouchON, firstTouchDelay(3, 0));
}

// The legs are left out on purpose of the list: Tap straightens them from 3 to 3.5 seconds, while
// Idle_EB calls this at 3.1, and stopping them then would leave them bent.
void Kangaroo::stopIdle()
{
    whole_->stopActions();
    for (Sprite* part : {tail_, momFace_, momEar1_, momEar2_, momBlink_, momEyebrows_, joeyFace_, joeyEar1_,
                         joeyEar2_, joeyBlink_, joeyEyebrows_})
        part->stopActions();
    // A blink stopped halfway would otherwise leave the eyes shut.
    for (Sprite* blink : {momBlink_, joeyBlink_})
        blink->setVisible(false);
}

void Kangaroo::Idle_EB()
{
    stopIdle();
    tail_->run(forever(rock(0, 6, 0.7f)));
    // Rises and swells for 0.8 seconds, then sinks and shrinks for 0.8, ending each round at the
    // origin and at scale 1.
    whole_->run(forever(together(moveTo({0, 3}, 0.8f), scaleTo(1.01f, 0.8f)),
                        together(moveTo({0, 0}, 0.8f), scaleTo(1, 0.8f))));
    for (Sprite* face : {momFace_, joeyFace_})
        face->run(forever(rock(0, -6, 0.7f)));
    for (Sprite* ear : {momEar1_, momEar2_})
        ear->run(breathe(Vec2(0.95f), 0.7f));
    joeyEar1_->run(forever(swing(-12, 0.7f)));
    joeyEar2_->run(forever(swing(8, 0.7f)));
    for (Sprite* blink : {momBlink_, joeyBlink_})
        blink->run(forever(delay(blinkPause), flash(blinkTime)));
    // The raised positions repeat those given to the eyebrows in init, so a change there has to be
    // made here too. The joey's brows drop by 4 units and the mother's by 5.
    joeyEyebrows_->run(dropWithEachBlink({56, 100}, {56, 104}));
    momEyebrows_->run(dropWithEachBlink({82, 152}, {82, 157}));
}

void Kangaroo::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, momFace_, tail_}))
        return;
    audio().stopAllEffects();
    setTouchEnabled(false);
    Tap();
    Sound_Call();
}

void Kangaroo::Tap()
{
    stopIdle();
    // Three hops of 0.9 seconds land after 2.7, ahead of the idle restart at 3.1.
    whole_->run(repeat(3, jumpTo({0, 0}, 100, 1, 0.9f)));
    whole_->run(repeat(3, pulse(1.05f, 0.5f)));
    for (Sprite* face : {momFace_, joeyFace_})
        face->run(repeat(3, rock(8, -6, 0.5f)));
    for (Sprite* leg : {leg2_, leg1_}) {
        leg->run(repeat(3, rock(0, -12, 0.5f)));
        leg->run(sequence(delay(3), rotateTo(0, 0.5f)));
    }
    tail_->run(repeat(3, swing(10, 0.5f)));
    scheduleOnce(&Kangaroo::Idle_EB, 3.1f);
    scheduleOnce(&Kangaroo::TouchON, 3.1f);
}

} // namespace pellowen
