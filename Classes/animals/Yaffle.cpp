/*
 * Animates the green woodpecker in 1-second beats and lets a tap replace them with a double hop
 * and a voice line. The layer's own busy state is the lock: the voice handlers run a delay on it,
 * and both Idle and touchBegan hold back while it lasts. A tap unschedules Idle, and each voice
 * handler books method_call to start the beats again.
 */
#include "Yaffle.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;

Action flick(float degrees)
{
    return repeat(2, swing(degrees, stepTime / 2));
}

} // namespace

void Yaffle::init()
{
    addShadow(this, {143, 11}, {.scale = 0.7f});
    trunk_ = addBox(this, {379, 503}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {220, 140}, {88, 374}, {.z = 5});

    tail_ = addPart(trunk_, "Yaffle_tail.png", {86, 156}, {.anchor = {0.9f, 0.9f}});
    leg1_ = addPart(trunk_, "Yaffle_leg_1.png", {98, 127}, {.anchor = {0.25f, 1}});
    leg2_ = addPart(trunk_, "Yaffle_leg_2.png", {139, 145}, {.anchor = {0.25f, 1}});
    addPart(trunk_, "Yaffle_body.png", {154, 294});
    wing_ = addPart(trunk_, "Yaffle_wing.png", {196, 313}, {.anchor = {0.8f, 0.8f}});
    upperBeak_ = addPart(head_, "Yaffle_Group.png", {154, 77}, {.anchor = {0, 0.7f}});
    lowerBeak_ = addPart(head_, "Yaffle_Layer 3.png", {172, 50}, {.anchor = {0, 0.5f}});
    eye_ = addPart(head_, "Yaffle_eye.png", {152, 68});
    blink_ = addPart(head_, "Yaffle_eb.png", {152, 68}, {.hidden = true});
    restPositions_.record({trunk_, head_, tail_, wing_, upperBeak_, lowerBeak_, eye_});

    scheduleOnce(&Yaffle::Set_touch, firstTouchDelay(2.5f, 0));
    method_call();
}

void Yaffle::method_call()
{
    scheduleEvery(&Yaffle::Idle, 2 * stepTime);
}

// The cry is stopped before the busy check, so even a beat that is otherwise skipped ends it.
void Yaffle::Idle()
{
    voice_.stopCry();
    if (busy())
        return;
    head_->setAnchor({0.8f, 0.2f});
    for (Sprite* beak : {upperBeak_, lowerBeak_})
        beak->setRotation(0);
    // Idle_EB calls straight back into Idle, which draws again. Two hits in a row mean three
    // passes: two blinks are started, but the body moves once, in the last pass.
    if (oneInThree())
        return Idle_EB();

    // The remainder runs from 0 to 4, so one pass in five opens the beak, its halves turning in
    // opposite directions.
    if (random32() % 5 == 2) {
        upperBeak_->run(flick(-5));
        lowerBeak_->run(flick(5));
    }
    trunk_->run(pulse({1, 1.02f}, stepTime));
    for (Sprite* part : {tail_, wing_})
        part->run(softSwing(5, stepTime));
    head_->run(sequence(rotateTo(-3, 2 * stepTime), sineOut(rotateTo(0, stepTime))));
    for (Sprite* part : {upperBeak_, lowerBeak_, eye_})
        part->run(pulse(1.05f, stepTime));
}

void Yaffle::Idle_EB()
{
    Idle();
    blink_->run(sequence(delay(stepTime / 2), flash(0.2f)));
}

void Yaffle::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    audio().stopAllEffects();
    // Must come before Tap, so that the recorded parts start the hop from rest and the new actions
    // aren't disturbed by the reset.
    restPositions_.resetAll();
    Sound_Call();
    Tap();
    // Works after Sound_Call because the handlers book method_call, not Idle. A handler that
    // scheduled Idle directly would have it cancelled here.
    unschedule(&Yaffle::Idle);
}

void Yaffle::Tap()
{
    // Two hops share 2 x 0.5 = 1 second and end on the recorded position. Head, wing and tail are
    // inside trunk_ and travel with it.
    trunk_->run(jumpTo(restPositions_[trunk_], 150, 2, 2 * stepTime));
    for (Sprite* part : {wing_, tail_})
        part->run(flick(15));
    for (Sprite* leg : {leg1_, leg2_})
        leg->run(flick(20));
    for (Sprite* beak : {upperBeak_, lowerBeak_})
        beak->run(flick(5));
}

void Yaffle::AnimalSoundSFX()
{
    voice_.cry();
    // Makes the layer itself busy, which is what touchBegan and Idle test; no part of the bird is
    // moved by it.
    run(delay(1.5f));
    scheduleOnce(&Yaffle::method_call, 2);
}

void Yaffle::AnimalNameVocal()
{
    voice_.sayName();
    run(delay(2));
    scheduleOnce(&Yaffle::method_call, 2);
}

void Yaffle::AnimalProperty()
{
    voice_.sayFact();
    run(delay(3.5f));
    scheduleOnce(&Yaffle::method_call, 3.5f);
}

} // namespace pellowen
