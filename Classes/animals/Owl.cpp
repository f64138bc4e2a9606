/*
 * Builds the body and head as separate boxes on the layer, so a move of the whole owl must be run
 * on both. Idle loops breathe, blink and toggle the lower beak; a tap replaces the breathing with
 * three hops, and Idel starts again 3 seconds later. The boxes breathe without end, so touchBegan
 * does not ask whether they are busy but relies on touches being off for those same 3 seconds.
 */
#include "Owl.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

} // namespace

void Owl::init()
{
    addPart(this, "owl_demo.png", {808, 417}, {.hidden = true});
    trunk_ = addBox(this, {400, 450}, {623, 204}, {.z = 1, .anchor = {1, 0}});
    addShadow(this, {831, 262}, {.z = -1, .scale = 0.6f});
    addPart(this, "owl_tree.png", {1019, 297}, {.anchor = {0.99f, 0.5f}});
    branch_ = addPart(trunk_, "owl_lesf.png", {210, 122}, {.anchor = {0.5f, 1}});
    nearWing_ = addPart(trunk_, "owl_wing.png", {269, 275}, {.anchor = {0.5f, 1}});
    farWing_ = addPart(trunk_, "owl_wing_2.png", {94, 262}, {.anchor = {0.3f, 0.9f}});
    leftLeg_ = addPart(trunk_, "owl_leg_L.png", {166, 95});
    rightLeg_ = addPart(trunk_, "owl_leg.png", {216, 92});
    addPart(trunk_, "owl_Body.png", {181, 197});

    // The negative anchor puts the pivot 0.5 x 179 = 89.5 below the box, so the head swings about
    // a point beneath it.
    head_ = addBox(this, {231, 179}, {697, 463}, {.z = 1, .anchor = {0.5f, -0.5f}});
    eyebrows_ = addPart(head_, "owl_Eyebrow.png", {113, 162});
    addPart(head_, "owl_Face.png", {115.5f, 89.5f});
    addPart(head_, "owl_Eye.png", {138, 111});
    addPart(head_, "owl_Layer 6.png", {57, 118});
    leftBlink_ = addPart(head_, "owl_Eb_1.png", {57, 118});
    rightBlink_ = addPart(head_, "owl_Eb_2.png", {138, 111});
    lowerBeak_ = addPart(head_, "owl_bill_2.png", {98, 81}, {.anchor = {0.8f, 1}});
    addPart(head_, "owl_bill.png", {96, 104}, {.anchor = {0.8f, 1}});

    Idel_EB();
    setAnchor({1, 0.3f});
    scheduleOnce(&Owl::set_touch, firstTouchDelay(3, 0));
}

void Owl::Idel()
{
    trunk_->runAlone(breathe({1, 1.035f}, stepTime));
    head_->runAlone(breathe({1, 1.06f}, stepTime));
    mouthState_.restart();
    reschedule(&Owl::change_mouth, {.firstDelay = 1, .interval = 2});
}

void Owl::Idel_EB()
{
    Idel();
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->runAlone(forever(flash(0.2f), delay(2)));
}

void Owl::change_mouth()
{
    lowerBeak_->setVisible(!mouthState_.takeTurn());
}

void Owl::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}))
        return;
    Tap();
    audio().stopAllEffects();
    setTouchEnabled(false);
    reschedule(&Owl::set_touch, 3);
    Sound_Call();
}

void Owl::Tap()
{
    unschedule(&Owl::change_mouth);
    // The timer may have just hidden the beak, so it is shown again once the timer is stopped.
    lowerBeak_->setVisible(true);
    const Action hop = jumpBy({0, 0}, 100, 1, 0.5f);
    for (Layer* group : {trunk_, head_}) {
        // runAlone clears the breathing, then run adds hops that wait 0.5 and 1 second, so the
        // three follow one another and end at 1.5.
        group->runAlone(hop);
        for (const float wait : {0.5f, 1.0f})
            group->run(sequence(delay(wait), hop));
    }
    // Needs run, because runAlone would throw away the hops just given to the head.
    head_->run(repeat(3, swing(5, 0.25f)));
    for (Sprite* leg : {leftLeg_, rightLeg_})
        leg->runAlone(repeat(3, pulse({1, 0.9f}, 0.25f)));
    farWing_->runAlone(repeat(3, swing(-15, 0.25f)));
    nearWing_->runAlone(repeat(3, swing(15, 0.25f)));
    eyebrows_->runAlone(repeat(3, pulse({0.8f, 1}, 0.25f)));
    branch_->runAlone(repeat(3, pulse({1, 0.8f}, 0.25f)));
    reschedule(&Owl::Idel, 3);
}

} // namespace pellowen
