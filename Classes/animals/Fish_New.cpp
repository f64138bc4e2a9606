/*
 * Builds the fish from a trunk box and a head box, and on a tap swims the entire layer out to the
 * left and in again from the right while it ripples. touchBegan closes touch and schedules its
 * return itself, so the voice methods only have to speak. Idel_EB ends the ripple and restores the
 * resting loops.
 */
#include "Fish_New.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

} // namespace

void Fish_New::init()
{
    trunk_ = addBox(this, {568, 450}, {226, 163}, {.z = 1, .anchor = {0.5f, 0}});
    head_ = addBox(this, {294, 314}, {263, 227}, {.z = 1, .anchor = {0.5f, 0}});

    addShadow(trunk_, {213, 36}, {.z = -1, .scale = 1.1f});
    addPart(trunk_, "Fish_New_5_Object.png", {344, 255});
    addPart(trunk_, "Fish_New_Wings_1_Object.png", {371, 333});
    addPart(trunk_, "Fish_New_Wings_2_Object.png", {229, 373}, {.anchor = {0.5f, 0.1f}});
    addPart(trunk_, "Fish_New_Wings_3_Object.png", {102, 94}, {.anchor = {0.8f, 0.6f}});
    addPart(trunk_, "Fish_New_Wings_4_Object.png", {318, 108}, {.anchor = {0.2f, 0.65f}});
    addPart(trunk_, "Fish_New_Wings_5_Object.png", {456, 219}, {.anchor = {0.05f, 0.5f}});
    bellyFin_ = addPart(head_, "Fish_New_3_Object.png", {162, 9}, {.anchor = {0.5f, 0.9f}});
    addPart(head_, "Fish_New_7_Object.png", {147, 157});
    addPart(head_, "Fish_New_10_Object.png", {166, 186});
    addPart(head_, "Fish_New_11_Object.png", {64, 206});
    addPart(head_, "Fish_New_12_Object.png", {72, 198});
    addPart(head_, "Fish_New_13_Object.png", {177, 175});
    openMouth_ = addPart(head_, "Fish_New_9_Object.png", {104, 80});
    closedMouth_ = addPart(head_, "Fish_New_Close_mouth.png", {103, 81}, {.hidden = true});
    addPart(head_, "Fish_New_14_Object.png", {181, 256});
    addPart(head_, "Fish_New_15_Object.png", {67, 264});
    leftBlink_ = addPart(head_, "Fish_New_eb_L.png", {66, 202}, {.hidden = true});
    rightBlink_ = addPart(head_, "Fish_New_eb_R.png", {166, 186}, {.hidden = true});
    // This picture stays hidden and serves as the touch target: touchBegan tests it alone.
    reference_ = addPart(this, "Fish_New_Demo.png", {514, 393}, {.z = 1000000, .hidden = true});

    Idel_EB();
    scheduleOnce(&Fish_New::set_touch, firstTouchDelay(3, 0));
}

void Fish_New::Idel()
{
    for (Layer* group : {trunk_, head_})
        group->runAlone(breathe({1, 1.035f}, stepTime));
    // The fin hangs from near its top edge and shortens to 0.8 while the boxes grow.
    bellyFin_->runAlone(breathe({1, 0.8f}, stepTime));
}

void Fish_New::Idel_EB()
{
    Idel();
    // The wave track stops before the ripple is cleared, so that it cannot set a new one
    // afterwards.
    waves_.stop();
    setRipple(std::nullopt);
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->runAlone(forever(flash(0.2f), delay(2)));
}

void Fish_New::touchBegan(Vec2 touch)
{
    // The swim ends where it starts, so the first one waits for the entry slide to finish.
    arrived_ = arrived_ || !busy();
    if (!arrived_ || !hits(toLocal(touch), {reference_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
    // The swim takes 3 + 3.5 = 6.5 s, so touch returns half a second after it. Tap takes the
    // current position as home, and a tap in mid-swim would shift the fish for good.
    reschedule(&Fish_New::set_touch, 7);
}

void Fish_New::Tap()
{
    mouthState_.restart();
    reschedule(&Fish_New::change_lips, {.firstDelay = 0.2f, .interval = 0.2f, .repeats = 5});
    reschedule(&Fish_New::Idel_EB, 10);

    waves_.play(this, repeat(3, waves(3, 5, 3), stopWaves()));
    const Vec2 home = position();
    // With home at x = 500 the fish swims to -450, jumps to 1250 and swims back to 500.
    run(sequence(moveTo(home - Vec2{950, 0}, 3), place(home + Vec2{750, 0}), moveTo(home, 3.5f)));
}

void Fish_New::change_lips()
{
    // The turn is taken once and kept, since both mouths need the same answer to stay opposite.
    const bool closed = mouthState_.takeTurn();
    closedMouth_->setVisible(closed);
    openMouth_->setVisible(!closed);
}

} // namespace pellowen
