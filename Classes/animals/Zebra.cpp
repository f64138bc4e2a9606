/*
 * Animates the zebra in 1-second idle beats and lets a tap swap them for a prance with a voice
 * line. A tap makes the layer busy, returns the parts to rest, drops the idle beat and shuts
 * touches off. The voice handlers then hold the layer busy for their clip and use settleAfter to
 * bring back touches and idling together. The cry is looped, so it relies on the next Idle to end
 * it.
 */
#include "Zebra.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float halfStep = stepTime / 2;

} // namespace

void Zebra::init()
{
    addShadow(this, {354, 23});
    trunk_ = addBox(this, {650, 630}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {170, 190}, {131, 381}, {.z = 1, .anchor = {0.7f, 0}});

    constexpr Vec2 base{0.5f, 0.05f};
    addPart(head_, "Zebra_Hair_1.png", {117, 74}, {.anchor = base});
    leftEar_ = addPart(head_, "Zebra_Ear_L.png", {73, 174}, {.anchor = {1, 0}});
    rightEar_ = addPart(head_, "Zebra_Ear_R.png", {123, 168}, {.anchor = {0.1f, 0.1f}});
    addPart(head_, "Zebra_Face.png", {79, 9}, {.anchor = {0.5f, 0}});
    addPart(head_, "Zebra_Eye_Back_L.png", {36, 97}, {.anchor = base});
    addPart(head_, "Zebra_Eye_Back_R.png", {110, 88}, {.anchor = base});
    addPart(head_, "Zebra_Eye_White_L.png", {37, 98}, {.anchor = base});
    addPart(head_, "Zebra_Eye_White_R.png", {110, 91}, {.anchor = base});
    leftEye_ = addPart(head_, "Zebra_Eye_Ball_L.png", {37, 97}, {.anchor = base});
    rightEye_ = addPart(head_, "Zebra_Eye_Ball_R.png", {113, 93}, {.anchor = base});
    addPart(head_, "Zebra_Eye_L.png", {116, 150}, {.anchor = base});
    addPart(head_, "Zebra_Eye_R.png", {47, 148}, {.anchor = base});
    leftBlink_ = addPart(head_, "Zebra_EB_L.png", {37, 97}, {.anchor = base, .hidden = true});
    rightBlink_ = addPart(head_, "Zebra_EB_R.png", {110, 88}, {.anchor = base, .hidden = true});
    muzzle_ = addPart(head_, "Zebra_Mouth.png", {59, 9}, {.anchor = base});
    lips_ = addPart(head_, "Zebra_Lips.png", {59, 35});

    addPart(trunk_, "Zebra_Eye-2.png", {282, 333}, {.anchor = base});
    // The tail is a chain, each piece a child of the one before, so turns add up. In Idle three
    // turns of -5 put the tip at about -15 degrees against the trunk; Tap's -15 each gives about
    // -45.
    tailBase_ = addPart(trunk_, "Zebra_Tail_3.png", {464, 287}, {.anchor = {0.1f, 0.9f}});
    tailMiddle_ = addPart(tailBase_, "Zebra_Tail_2.png", {50, 19}, {.anchor = base});
    tailTip_ = addPart(tailMiddle_, "Zebra_Tail_1.png", {4, 80}, {.anchor = {0.05f, 0.05f}});
    addPart(trunk_, "Zebra_Body.png", {338, 204}, {.anchor = base});
    // Thighs and hocks are kept in locals because nothing moves them later; only the front legs
    // are animated.
    Sprite* leftThigh = addPart(trunk_, "Zebra_Leg_Back_1_L.png", {379, 233}, {.anchor = {0, 1}});
    Sprite* rightThigh = addPart(trunk_, "Zebra_Leg_Back_1_R.png", {445, 288}, {.anchor = {0.5f, 1}});
    Sprite* leftHock = addPart(leftThigh, "Zebra_Leg_Back_2_L.png", {62, 21}, {.anchor = {0.8f, 1}});
    Sprite* rightHock = addPart(rightThigh, "Zebra_Leg_Back_2_R.png", {96, 23}, {.anchor = {0.5f, 0.85f}});
    addPart(leftHock, "Zebra_Leg_Back_3_L.png", {16, 21}, {.anchor = {0.8f, 1}});
    addPart(rightHock, "Zebra_Leg_Back_3_R.png", {36, 17}, {.anchor = {0.75f, 1}});
    leftForearm_ = addPart(trunk_, "Zebra_Leg_Front_1_L.png", {268, 207}, {.anchor = {0.25f, 1}});
    rightForearm_ = addPart(trunk_, "Zebra_Leg_Front_1_R.png", {255, 261}, {.anchor = {0.5f, 0.9f}});
    leftShank_ = addPart(leftForearm_, "Zebra_Leg_Front_2_L.png", {25, 29}, {.anchor = {0.2f, 1}});
    rightShank_ = addPart(rightForearm_, "Zebra_Leg_Front_2_R.png", {45, 25}, {.anchor = {0.5f, 1}});
    addPart(leftShank_, "Zebra_Leg_Front_3_L.png", {43, 17}, {.anchor = {0.9f, 0.9f}});
    addPart(rightShank_, "Zebra_Leg_Front_3_R.png", {20, 14}, {.anchor = {0.75f, 1}});
    // Taken before the first idle beat is scheduled, so the stored positions are those of the
    // still pose. Tap reads the head's entry and touchBegan resets them all.
    restPositions_.record(
        {trunk_, head_, tailBase_, tailMiddle_, tailTip_, leftEar_, rightEar_, muzzle_, leftEye_, rightEye_});

    method_call();
    scheduleOnce(&Zebra::Set_touch, firstTouchDelay(2.5f, 0));
}

void Zebra::method_call()
{
    scheduleEvery(&Zebra::Idle, 2 * stepTime);
}

void Zebra::Idle()
{
    // Comes before the busy check on purpose of order: a beat that arrives while the layer is
    // still busy returns early, yet has already ended the looped cry.
    voice_.stopCry();
    if (busy())
        return;
    head_->setAnchor({0.8f, 0.2f});
    // A hit goes to Idle_EB, which calls Idle again for the body motion and then adds the blink.
    // The test is repeated on that call, so several blinks can be started in one beat, but the
    // body motion only once.
    if (oneInThree())
        return Idle_EB();

    trunk_->run(pulse({1, 1.02f}, stepTime));
    for (Sprite* part : {tailBase_, tailMiddle_, tailTip_, leftEar_, rightEar_})
        part->run(swish(-5, stepTime));
    head_->run(swish(-2, stepTime));
    for (Sprite* part : {muzzle_, leftEye_, rightEye_})
        part->run(pulse(1.05f, stepTime));
}

void Zebra::Idle_EB()
{
    Idle();
    // The lids wait 0.25 seconds, a quarter of the beat, so the blink falls inside the breath
    // rather than at its start.
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(sequence(delay(halfStep), flash(0.2f)));
}

void Zebra::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    audio().stopAllEffects();
    // Locks the layer for 2.5 seconds whatever the voice does. After a cry, touches return at 2
    // seconds, but taps are still refused by busy() until 2.5.
    run(delay(5 * stepTime));
    // The lids aren't among the recorded parts, so resetAll doesn't cover them. Hiding them here
    // keeps a blink caught halfway from staying over the eyes.
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->setVisible(false);
    restPositions_.resetAll();
    unschedule(&Zebra::Idle);
    Sound_Call();
    Tap();
    setTouchEnabled(false);
}

void Zebra::Tap()
{
    // The shanks hang on the forearms, so their turns combine: 20 - 25 leaves the left shank near
    // -5 degrees and 15 - 25 the right near -10. That bends the knee while the upper leg lifts.
    leftForearm_->run(repeat(3, swing(20, halfStep)));
    rightForearm_->run(repeat(3, swing(15, halfStep)));
    for (Sprite* shank : {leftShank_, rightShank_})
        shank->run(repeat(3, swing(-25, halfStep)));
    const Vec2 headRest = restPositions_[head_];
    // The dip of 2 units and the swing are separate actions that run side by side on the head.
    // Moving to absolute points ends the dip on the recorded rest spot; three rounds of 0.25 +
    // 0.25 take 1.5 seconds.
    head_->run(repeat(3, moveTo(headRest - Vec2{0, 2}, halfStep), backOut(moveTo(headRest, halfStep))));
    head_->run(repeat(3, swing(-5, halfStep)));
    for (Sprite* part : {tailBase_, tailMiddle_, tailTip_})
        part->run(repeat(3, swing(-15, halfStep)));
    // Height pulses to zero while the width holds, so the lips flatten and reopen with each of the
    // three steps.
    lips_->run(repeat(3, pulse({1, 0}, halfStep)));
    trunk_->run(repeat(3, together(swing(-2, halfStep), pulse({1, 0.98f}, halfStep))));
    leftEar_->run(repeat(3, backOut(rotateTo(12, halfStep)), rotateTo(0, halfStep)));
    rightEar_->run(repeat(3, backOut(rotateTo(-12, halfStep)), rotateTo(0, halfStep)));
}

// Undoes both things a tap turned off, touches and the idle beat. Each voice handler has to call
// it, or the zebra would stay still and deaf to taps.
void Zebra::settleAfter(float seconds)
{
    scheduleOnce(&Zebra::Set_touch, seconds);
    scheduleOnce(&Zebra::method_call, seconds);
}

void Zebra::AnimalSoundSFX()
{
    // Nothing here stops the loop. It runs until settleAfter has restarted the beats and the first
    // Idle calls stopCry.
    voice_.loopCry();
    run(delay(1.8f));
    settleAfter(2);
}

void Zebra::AnimalNameVocal()
{
    voice_.sayName();
    run(delay(2.5f));
    settleAfter(2.5f);
}

void Zebra::AnimalProperty()
{
    voice_.sayFact();
    // Outlasts the 2.5-second delay set by touchBegan, so for this clip the layer stays busy for 3
    // seconds, matching the settle time.
    run(delay(3));
    settleAfter(3);
}

} // namespace pellowen
