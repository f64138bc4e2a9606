/*
 * Builds the lion and drives it from a repeating timer instead of endless loops. Idle runs every
 * 0.6 seconds and starts one short sway, sometimes with a blink, unless the lion is busy. A tap
 * keeps it busy with an empty delay run on the layer, puts the parts back to rest, then roars and
 * speaks. Idle and Tap both measure their moves from restPositions_, which init fills.
 */
#include "Lion.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.3f;
constexpr float halfStep = stepTime / 2;

} // namespace

void Lion::init()
{
    trunk_ = addBox(this, {630, 490});
    head_ = addBox(trunk_, {425, 420}, {0, 70}, {.z = 1});

    addShadow(this, {303, 39}, {.z = -1});
    backLeg1_ = addPart(trunk_, "Lion_Leg_1_Back.png", {214, 95}, {.z = -1, .anchor = {0.53f, 0.67f}});
    addPart(trunk_, "Lion_Leg_3_Back.png", {297, 88}, {.z = -1, .anchor = {0.5f, 0.75f}});
    tail_ = addPart(trunk_, "Lion_Tail.png", {426, 131}, {.anchor = {0.15f, 0.2f}});
    body_ = addPart(trunk_, "Lion_Body.png", {352, 127}, {.anchor = {0.7f, 0.7f}});
    leg2_ = addPart(trunk_, "Lion_Leg_2.png", {301, 131}, {.anchor = {0.9f, 0.9f}});
    addPart(trunk_, "Lion_Leg_4.png", {395, 133}, {.anchor = {0.5f, 0.9f}});
    tailFur_ = addPart(tail_, "Lion_Tail_Fur.png", {96, 108}, {.anchor = {0.15f, 0.5f}});
    addPart(head_, "Lion_Hair_Part.png", {212.5f, 210});
    addPart(head_, "Lion_Face.png", {209, 111}, {.anchor = {0.5f, 0.1f}});
    eyeWhites_ = addPart(head_, "Lion_Eye_White_Part.png", {203, 213});
    leftEye_ = addPart(head_, "Lion_Eye_Ball_L_Side.png", {156, 207});
    rightEye_ = addPart(head_, "Lion_Eye_Ball_R_Side.png", {252, 212});
    leftBlink_ = addPart(head_, "Lion_EB_L.png", {153, 212}, {.hidden = true});
    rightBlink_ = addPart(head_, "Lion_EB_R.png", {253, 219}, {.hidden = true});
    eyebrows_ = addPart(head_, "Lion_EYe_Bro.png", {204, 273});
    mouth_ = addPart(head_, "Lion_Mouth.png", {209, 127});
    nose_ = addPart(head_, "Lion_Nose.png", {207, 174}, {.anchor = {0.5f, 0.6f}});
    muzzle_ = addPart(head_, "Lion_Mouthe_Part.png", {209, 127});
    leftEar_ = addPart(head_, "Lion_Ear_L.png", {79, 265}, {.anchor = {0.95f, 0.5f}});
    rightEar_ = addPart(head_, "Lion_Ear_R.png", {342, 265}, {.anchor = {0.05f, 0.5f}});
    // Comes after the last part is added, because Idle and Tap look parts up here and a later one
    // would not be recorded.
    restPositions_.recordTree(trunk_);

    scheduleOnce(&Lion::set_touch, firstTouchDelay(3, 0));
    scheduleEvery(&Lion::Idle, 2 * stepTime);
}

void Lion::Idle()
{
    if (busy())
        return;
    // Idle_EB calls back into Idle, which asks again. The sway below therefore starts once, on the
    // first false answer, and blink then runs once for each true one.
    if (oneInThree())
        return Idle_EB();

    head_->run(softSwing(5, stepTime));
    // Moving from the recorded place, not the current one, keeps interrupted sways from adding up
    // to a drift.
    head_->run(softShift(restPositions_[head_], {10, 10}, stepTime));
    tail_->run(softSwing(-10, stepTime));
    tailFur_->run(softSwing(-20, stepTime));
    body_->run(softSwing(6, stepTime));
    nose_->run(softPulse({1.025f, 1.05f}, stepTime));
    for (Sprite* part : {muzzle_, mouth_})
        part->run(softPulse({0.95f, 0.95f}, stepTime));
    for (Sprite* part : {nose_, eyeWhites_, leftEye_, rightEye_, leftBlink_, rightBlink_, eyebrows_, muzzle_,
                         mouth_, rightEar_, leftEar_})
        part->run(softShift(restPositions_[part], {2, 5}, stepTime));
    rightEar_->run(softSwing(5, stepTime));
    leftEar_->run(softSwing(-5, stepTime));
}

void Lion::Idle_EB()
{
    Idle();
    blink();
}

void Lion::blink()
{
    // The lids open again 0.15 + 0.1 = 0.25 seconds after the call.
    for (Sprite* lid : {rightBlink_, leftBlink_})
        lid->run(sequence(delay(halfStep), flash(0.1f)));
}

void Lion::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    audio().stopAllEffects();
    // Holds off Idle and further taps for 2.6 x 0.3 = 0.78 seconds. The trunk needs 1.2 seconds to
    // settle, so the next tap can arrive before this one has ended.
    run(delay(2.6f * stepTime));

    // The last roar may still be under way.
    eyebrows_->showPicture("Lion_EYe_Bro.png");
    muzzle_->showPicture("Lion_Mouthe_Part.png");
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->setVisible(false);
    // Has to precede Tap, whose head and eyebrow moves end on the recorded places.
    restPositions_.resetAll();

    Tap();
    Sound_Call();
}

void Lion::Tap()
{
    head_->setAnchor({0.5f, 0});
    trunk_->setAnchor({0.7f, 0});

    tail_->run(sequence(backIn(rotateTo(-30, stepTime)), backOut(rotateTo(0, stepTime))));
    tailFur_->run(sequence(backIn(rotateTo(-40, 0.6f)), sineOut(rotateTo(0, stepTime))));
    for (Sprite* leg : {backLeg1_, leg2_})
        leg->run(sequence(backIn(rotateTo(15, stepTime)), backOut(rotateTo(0, 0.6f))));
    rightEar_->run(softSwing(-10, stepTime));
    leftEar_->run(softSwing(10, stepTime));
    const Vec2 headRest = restPositions_[head_];
    head_->run(swing(-15, stepTime));
    head_->run(
        sequence(backIn(moveTo(headRest - Vec2{10, 10}, stepTime)), backOut(moveTo(headRest, stepTime))));
    // The longest move of the roar: 0.6 seconds up and 0.6 back, turning about a point on the
    // trunk's lower edge.
    trunk_->run(sequence(backOut(rotateTo(30, 0.6f)), sineOut(rotateTo(0, 0.6f))));

    muzzle_->run(softPulse({1.2f, 1.2f}, stepTime));
    mouth_->run(softPulse({1.1f, 1.1f}, stepTime));
    for (Sprite* ear : {leftEar_, rightEar_})
        ear->run(softPulse({1.1f, 0.9f}, stepTime));
    blink();
    for (Sprite* eye : {leftEye_, rightEye_})
        eye->run(sequence(scaleTo(1.1f, halfStep), delay(stepTime), scaleTo(1, halfStep)));

    const Vec2 browRest = restPositions_[eyebrows_];
    const std::string frown = "eye_brow_roar.png";
    // Four frowning frames of 0.15 seconds last 0.6, the same as the 0.15 + 0.3 + 0.15 of the move
    // below, so the normal brow returns as the move ends.
    eyebrows_->run(animate({frown, frown, frown, frown, "Lion_EYe_Bro.png"}, halfStep));
    eyebrows_->run(
        sequence(moveTo(browRest - Vec2{0, 5}, halfStep), delay(stepTime), moveTo(browRest, halfStep)));
    const std::string roar = "Lion_Roar.png";
    // The roar picture shows from 0.2 to 0.65 seconds, then the last frame restores the normal
    // muzzle.
    muzzle_->run(sequence(delay(0.2f), animate({roar, roar, roar, "Lion_Mouthe_Part.png"}, halfStep)));
}

void Lion::AnimalProperty()
{
    voice_.sayFact();
    // Keeps the lion busy for 3 seconds, well past the 0.78 set by the tap, so neither Idle nor a
    // new tap interrupts the spoken fact.
    run(delay(3));
}

} // namespace pellowen
