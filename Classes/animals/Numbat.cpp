/*
 * Builds the puppet, then lets one repeating timer choose between a plain idle pass and one with a
 * blink. A tap runs an empty delay on the layer, and both Idle and touchBegan give way while that
 * makes busy() true. The recorded parts are reset before the hops are started.
 */
#include "Numbat.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;
constexpr float halfStep = stepTime / 2;

} // namespace

void Numbat::init()
{
    trunk_ = addBox(this, {763, 278}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {170, 140}, {574, 111});

    Sprite* farForeleg = addPart(trunk_, "NumBat_Front_Leg_1.png", {559, 106}, {.anchor = {0.2f, 0.85f}});
    Sprite* farHindLeg = addPart(trunk_, "NumBat_Back_Leg_3.png", {343, 102}, {.anchor = {0.25f, 0.75f}});
    tail_ = addPart(trunk_, "Numbal_Tail.png", {249, 202}, {.anchor = {1, 0.95f}});
    Sprite* body = addPart(trunk_, "NumBat_Boady.png", {479, 172}, {.anchor = {0.63f, 0.45f}});
    Sprite* nearForeleg = addPart(trunk_, "NumBat_Front_Leg_2.png", {527, 92}, {.anchor = {0.45f, 0.8f}});
    Sprite* nearHindLeg = addPart(trunk_, "NumBat_Front_Leg_4.png", {306, 129}, {.anchor = {0.8f, 0.9f}});
    rightEar_ = addPart(head_, "NumBat_R_Ear.png", {63, 131}, {.anchor = {0.75f, 0.25f}});
    tongue_ = addPart(head_, "NUmbat_Tongue.png", {148, 44}, {.anchor = {0.1f, 1}});
    addPart(head_, "Numbat_Face.png", {73, 69});
    eyeStripe_ = addPart(head_, "NumBat_Eye_2.png", {103, 64});
    eye_ = addPart(head_, "NumBat_NumBat_EB.png", {81, 73});
    closedEye_ = addPart(head_, "Numbat_EB.png", {81, 71}, {.hidden = true});
    leftEar_ = addPart(head_, "NumBat_L_Ear.png", {43, 109}, {.anchor = {0.75f, 0.25f}});
    restPositions_.record({farForeleg, farHindLeg, tail_, body, nearForeleg, nearHindLeg, rightEar_,
                           eyeStripe_, eye_, closedEye_, leftEar_, trunk_});

    // One round lasts 0.5 + 0.5 + 2 = 3 seconds. It changes scale alone, so the swing that Idle
    // adds to the tongue can run beside it.
    tongue_->run(forever(scaleTo(1, 0.5f), scaleTo(0, stepTime), delay(4 * stepTime)));
    scheduleEvery(&Numbat::Idle, 2 * stepTime);
    setTouchEnabled(true);
}

void Numbat::Idle()
{
    if (busy())
        return;
    // Idle_EB calls Idle again, which draws anew: a hit and then a miss gives one idle pass and
    // one blink, while two hits in a row nest and add two blinks.
    if (oneInThree())
        return Idle_EB();

    tail_->run(softSwing(-5, stepTime));
    tongue_->run(softSwing(-10, stepTime));
    leftEar_->run(softSwing(10, stepTime));
    rightEar_->run(softSwing(15, stepTime));
    for (Sprite* part : {closedEye_, eyeStripe_, eye_})
        part->run(softShift(restPositions_[part], {0, 1}, stepTime));
    tail_->run(softPulse({1.005f, 0.97f}, stepTime));
    trunk_->run(pulse({1, 1.02f}, stepTime));
}

void Numbat::Idle_EB()
{
    Idle();
    blink();
}

void Numbat::blink()
{
    closedEye_->run(sequence(delay(halfStep), flash(0.2f)));
}

void Numbat::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    run(delay(3 * stepTime));
    restPositions_.resetAll();
    Tap();
}

void Numbat::Tap()
{
    head_->setAnchor({0, 0.5f});
    const Vec2 rest = restPositions_[trunk_];
    // The hops start after 1 second and take 0.5 each, landing on the recorded rest. The head's
    // nod waits 4 x 0.5 = 2 seconds, the moment the second hop ends.
    trunk_->run(
        sequence(delay(2 * stepTime), jumpTo(rest, 200, 1, stepTime), jumpTo(rest, 300, 1, stepTime)));
    head_->run(sequence(delay(4 * stepTime), repeat(2, softSwing(-10, halfStep))));
    tail_->run(softSwing(-10, stepTime));
    // A flash cut off halfway could leave the closed eye showing, so it is hidden before the new
    // blink.
    closedEye_->setVisible(false);
    blink();
}

} // namespace pellowen
