/*
 * Builds the puppet and starts its breathing, tail sway and blinking as endless loops on child
 * parts. The layer itself carries the walk and none of those loops, so busy() can tell whether the
 * newt is still walking. A tap starts the walk and the voice together.
 */
#include "Newt.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

} // namespace

void Newt::init()
{
    addPart(this, "newt_full-part.png", {512, 384}, {.hidden = true});
    addShadow(this, {549, 304});
    trunk_ = addBox(this, {405, 184}, {359, 314}, {.z = 1, .anchor = {0.5f, 0}});

    farHindLeg_ = addPart(trunk_, "newt_0010_Layer-3_leg_3.png", {213, 3});
    farForeleg_ = addPart(trunk_, "newt__0011_Layer-1_leg_4.png", {305, 81}, {.anchor = {0.3f, 0.9f}});
    addPart(trunk_, "newt_0009_Vector-Smart-Object.png", {382, 149}, {.anchor = {0.9f, 0.2f}});
    addPart(trunk_, "newt_0004_Vector-Smart-Object.png", {378, 156}, {.anchor = {0.9f, 0.2f}});
    addPart(trunk_, "newt_0007_Vector-Smart-Object.png", {371, 154}, {.anchor = {0.9f, 0.2f}});
    rightBlink_ = addPart(trunk_, "newt_Eyeblink_Right.png", {365, 163});
    addPart(trunk_, "newt_0006_Layer_body.png", {202.5f, 92});
    nearHindLeg_ = addPart(trunk_, "newt_0001_Layer_leg_1.png", {92, 64}, {.anchor = {0.6f, 1}});
    nearForeleg_ = addPart(trunk_, "newt_0000_Layer_leg_2.png", {214, 93}, {.anchor = {0.6f, 1}});
    tail_ = addPart(trunk_, "newt_0002_Layer_tail.png", {17, 62}, {.anchor = {0.9f, 0.2f}});
    addPart(trunk_, "newt_0009_Vector-Smart-Object.png", {327, 150}, {.anchor = {0.9f, 0.2f}});
    addPart(trunk_, "newt_0004_Vector-Smart-Object.png", {326, 160}, {.anchor = {0.9f, 0.2f}});
    addPart(trunk_, "newt_0007_Vector-Smart-Object.png", {319, 159}, {.anchor = {0.9f, 0.2f}});
    leftBlink_ = addPart(trunk_, "newt_Eyeblink_Left.png", {309, 163}, {.hidden = true});

    Idel_EB();
    scheduleOnce(&Newt::set_touch, firstTouchDelay(2.5f, 0));
    setX(-300);
}

void Newt::Idel()
{
    trunk_->run(breathe({1, 1.035f}, stepTime));
    tail_->run(forever(rock(-2, 2, 0.5f)));
}

void Newt::Idel_EB()
{
    Idel();
    for (Sprite* blink : {rightBlink_, leftBlink_})
        blink->run(forever(flash(0.2f), delay(2)));
}

void Newt::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    Tap();
    setTouchEnabled(false);
    // Touches come back after 12 seconds, but the walk lasts 8 + 0.1 + 0.1 + 8 + 0.1 = 16.3, so
    // for the rest of it the busy() check does the refusing.
    reschedule(&Newt::set_touch, 12);
    audio().stopAllEffects();
    Sound_Call();
}

void Newt::Tap()
{
    // Read afresh for each walk, which works because no tap is taken in mid-walk; otherwise that
    // spot would become the new home. From the x of -300 set in init, the newt walks to 200, is
    // placed at 300 as it turns, and ends at -300.
    const Vec2 home = position();
    const Vec2 outward = scale();
    const Vec2 homeward{-outward.x, outward.y};
    // The body is off the layer's middle, so the turn needs a step of 100 to happen on the spot.
    run(sequence(moveTo(home + Vec2{500, 0}, 8), delay(0.1f), scaleTo(homeward, 0),
                 place(home + Vec2{600, 0}), delay(0.1f), moveTo(home, 8), delay(0.1f), scaleTo(outward, 0)));
    for (Sprite* leg : {nearHindLeg_, nearForeleg_})
        leg->runAlone(repeat(22, swing(-10, 0.25f), delay(0.25f)));
    // The delay comes first here and last for the near legs, so the far pair starts a quarter of a
    // second later and the pairs step out of time.
    for (Sprite* leg : {farHindLeg_, farForeleg_})
        leg->runAlone(repeat(22, delay(0.25f), swing(-10, 0.25f)));
}

} // namespace pellowen
