/*
 * Builds the turtle, keeps its idle loops running and turns a tap into a hide inside the shell.
 * init nests the parts under trunk_, starts the idle motion and schedules the first touch. A tap
 * starts the hide and a voice line, then shuts touches off. Tap itself schedules the return to
 * idling and to touches, so taps during the hide go unanswered.
 */
#include "Turtle.h"

namespace pellowen {
namespace {

constexpr Vec2 shellRest{484, 221};

} // namespace

void Turtle::init()
{
    addShadow(this, {472, 170}, {.scale = 1.45f});
    trunk_ = addGroup(this, {}, {.anchor = {0.5f, 0}, .size = Vec2{501, 579}});
    Layer* neckGroup = addGroup(trunk_, {}, {.z = 1});
    rightLeg1_ = addPart(trunk_, "Turtle_Right-Leg-1.png", {279, 252}, {.anchor = {0.5f, 0.8f}});
    rightLeg2_ = addPart(trunk_, "Turtle_Right-Leg-2.png", {445, 272}, {.z = -1, .anchor = {0.5f, 0.8f}});
    leftLeg2_ = addPart(trunk_, "Turtle_Left-Leg-2.png", {654, 283}, {.z = -1, .anchor = {0.5f, 0.8f}});
    shell_ = addPart(trunk_, "Turtle_Upper-Shell.png", shellRest, {.anchor = {0.5f, 0}});
    legHole_ = addPart(shell_, "Turtle_green2.png", {378, 31}, {.z = -1, .scale = {1, 1.2f}, .hidden = true});
    addPart(shell_, "Turtle_Bottom-Shell.png", {178, 16}, {.z = -1});
    addPart(shell_, "Turtle_green.png", {141, 22}, {.z = -1, .scale = {1.2f, 1.2f}});
    leftLeg1_ = addPart(trunk_, "Turtle_Left-Leg-1.png", {565, 263}, {.anchor = {0.5f, 0.8f}});
    neck_ = addPart(neckGroup, "Turtle_Neck.png", {384, 204}, {.anchor = {0.5f, 0}});
    head_ = addPart(neck_, "Turtle_Head-with-Closed-Mouth.png", {75, 231}, {.anchor = {0.5f, 0}});
    addPart(head_, "Turtle_Nose.png", {118, 116});
    addPart(head_, "Turtle_Eye_Back_Part.png", {189, 187});
    addPart(head_, "Turtle_Eye_Ball.png", {194, 177});
    addPart(head_, "Turtle_Open-Mouth.png", {114, 48});
    leftBlink_ = addPart(head_, "Turtle_Eyeblink_Left.png", {19, 191}, {.hidden = true});
    rightBlink_ = addPart(head_, "Turtle_Eyeblink_Right.png", {191, 186}, {.hidden = true});

    Idle_EB();
    scheduleOnce(&Turtle::SetTouchON, firstTouchDelay(2.5f, 0));
}

// Called by init and again 3 seconds after a tap. runAlone replaces the loops already on these
// nodes, so a repeated call doesn't stack a second breath or sway.
void Turtle::Idle_EB()
{
    voice_.stopCry();
    trunk_->runAlone(forever(together(moveTo({0, 3}, 0.8f), scaleTo(1.01f, 0.8f)),
                             together(moveTo({0, 0}, 0.8f), scaleTo(1, 0.8f))));
    neck_->runAlone(forever(rock(2, -2, 0.6f)));
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(forever(delay(1.5f), flash(0.2f)));
}

void Turtle::touchBegan(Vec2 touch)
{
    const Vec2 point = toLocal(touch);
    // head_ is a child of neck_, so its box is in neck coordinates. Mapping it through the neck's
    // transform keeps the test on the head as the neck sways.
    const bool onHead = transformed(neck_->toParent(), head_->box()).contains(point);
    if (!onHead && !hits(point, {shell_, neck_, rightLeg1_, leftLeg1_, rightLeg2_, leftLeg2_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
}

void Turtle::Tap()
{
    // Height shrinks to zero toward each anchor: the legs' is near their top, the neck's at its
    // base. 0.4 + 2.1 + 0.4 gives 2.9 seconds, just under the 3 seconds at which Idle_EB takes
    // over.
    for (Sprite* limb : {rightLeg1_, rightLeg2_, leftLeg2_, leftLeg1_, neck_})
        limb->runAlone(sequence(backIn(scaleTo({1, 0}, 0.4f)), delay(2.1f), backOut(scaleTo(1, 0.4f))));
    shell_->runAlone(sequence(delay(0.4f), jumpTo(shellRest, 50, 1, 0.5f), repeat(4, rock(-5, 5, 0.2f))));
    // Covers the time the limbs are folded, from 0.4 to 2.5 seconds.
    legHole_->run(sequence(delay(0.4f), flash(2.1f)));
    scheduleOnce(&Turtle::Idle_EB, 3);
    scheduleOnce(&Turtle::SetTouchON, 3.2f);
}

} // namespace pellowen
