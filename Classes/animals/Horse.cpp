/*
 * Builds the horse from sprites and moves it between an idle loop and a tap reaction. init
 * attaches the parts and starts the idle loops. touchBegan silences other effects, runs Tap,
 * speaks and turns touch off. Tap and touchBegan both set a 4.5 second timer, one leading back to
 * Idel and one turning touch on again, so the next tap finds the rear finished.
 */
#include "Horse.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

// One round lasts 0.25 + 1 + 0.25 + 0.5 = 2 seconds, so the two rounds end at 0 degrees after 4
// seconds, inside the 4.5 seconds that Tap waits.
Action rear(float degrees)
{
    return repeat(2, rotateTo(degrees, 0.25f), delay(1), rotateTo(0, 0.25f), delay(0.5f));
}

} // namespace

void Horse::init()
{
    trunk_ = addBox(this, {314, 391}, {361, 188}, {.z = 1, .anchor = {0.5f, 0}});
    addShadow(this, {529, 210}, {.scale = 0.6f});
    tail_ = addPart(trunk_, "Horse_tail.png", {247, 206}, {.anchor = {0.1f, 1}});
    addPart(trunk_, "Horse_L_4_1.png", {196, 141}, {.anchor = {0.5f, 0.9f}});
    addPart(this, "Horse_L_4_2.png", {559, 218}, {.anchor = {0.5f, 0.1f}});
    addPart(trunk_, "Horse_Body.png", {174, 194});
    frontUpperLeg2_ = addPart(trunk_, "Horse_L_2_1.png", {124, 185}, {.anchor = {0.5f, 0.9f}});
    frontLowerLeg2_ = addPart(this, "Horse_L_2_2.png", {467, 213}, {.anchor = {0.5f, 0.1f}});
    frontUpperLeg1_ = addPart(trunk_, "Horse_L_1_1.png", {138, 170}, {.anchor = {0.5f, 0.9f}});
    frontLowerLeg1_ = addPart(this, "Horse_L_1_2.png", {486, 198}, {.z = 1, .anchor = {0.5f, 0.1f}});
    addPart(trunk_, "Horse_L_3_1.png", {238, 164}, {.anchor = {0.5f, 0.9f}});
    addPart(this, "Horse_L_3_2.png", {605, 202}, {.anchor = {0.5f, 0.1f}});

    head_ = addBox(this, {152, 127}, {355, 410}, {.z = 1, .anchor = {0.5f, -0.5f}});
    jaw_ = addPart(head_, "Horse_face_2.png", {131, 37}, {.anchor = {1, 0.7f}});
    addPart(head_, "Horse_face_main.png", {76, 63.5f});
    backEar_ = addPart(head_, "Horse_Back_Ear.png", {100, 81}, {.anchor = {0.5f, 0}});
    addPart(head_, "Horse_1.png", {121, 105}, {.anchor = {0.1f, 0.9f}});
    addPart(head_, "Horse_2.png", {129, 108}, {.anchor = {1, 0.5f}});
    frontEar_ = addPart(head_, "Horse_Ear.png", {131, 73}, {.anchor = {0.3f, 0}});
    addPart(head_, "Horse_Eyebrow.png", {77, 80});
    addPart(head_, "Horse_Eye_White_Part.png", {71, 52});
    addPart(head_, "Horse_Eyeball.png", {76, 52});
    blink_ = addPart(head_, "Horse_EyeBlink.png", {71, 52}, {.hidden = true});

    Idel_EB();
    scheduleOnce(&Horse::set_touch, firstTouchDelay(3, 0));
}

void Horse::Idel()
{
    // Puts back the pivot that Tap moved for the rear.
    setAnchor({0.5f, 0});
    rearing_.stop();
    head_->runAlone(breathe({1, 1.02f}, stepTime));
    jaw_->runAlone(forever(rotateTo(8, 0.5f), delay(1), rotateTo(0, 0.5f), delay(2)));
    tail_->runAlone(forever(swing(-5, 0.5f)));
}

void Horse::Idel_EB()
{
    Idel();
    // Tap leaves the lid alone, so starting this loop once from init is enough.
    blink_->runAlone(forever(flash(0.2f), delay(2)));
}

void Horse::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {trunk_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
    reschedule(&Horse::set_touch, 4.5f);
}

void Horse::Tap()
{
    // The chew can be cut off anywhere between 0 and 8 degrees, so the jaw has to be closed by
    // hand.
    jaw_->stopActions();
    jaw_->setRotation(0);
    setAnchor({0.65f, 0.25f});
    rearing_.play(this, rear(25));
    backEar_->runAlone(repeat(7, swing(20, 0.25f)));
    frontEar_->runAlone(repeat(7, swing(-20, 0.25f)));
    for (Sprite* leg : {frontUpperLeg1_, frontUpperLeg2_})
        leg->runAlone(rear(20));
    // The lower legs hang on the layer itself, which turns by 25, so they stay almost upright: 25
    // - 28 = -3 degrees.
    for (Sprite* leg : {frontLowerLeg1_, frontLowerLeg2_})
        leg->runAlone(rear(-28));
    reschedule(&Horse::Idel, 4.5f);
}

} // namespace pellowen
