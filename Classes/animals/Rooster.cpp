/*
 * Builds a rooster with a fan of tail feathers, sways it on timers and makes it flap and hop when
 * its trunk is touched. Call_Idel starts three timers, for the sway, the blink and the beak; a
 * touch stops the sway and the beak, runs Tap and the voice, and calls Call_Idel again after 0.4
 * seconds. nod and rippleFeathers serve both the idle and the tap. rightLeg_ is the lock: Idle
 * leaves it still, and the voice methods keep it busy with a delay.
 */
#include "Rooster.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.5f;

// Row order matters: the first row goes with "Rooster_Feather 1.png", the ninth with number 9, and
// the ripple later runs through the feathers in the same order.
constexpr struct {
    Vec2 position, anchor;
} fan[] = {{{168, 307}, {1, 0}},    {{155, 312}, {1, 0}},     {{175, 248}, {1, 0}},
           {{155, 290}, {1, 0.4f}}, {{160, 258}, {1, 0.55f}}, {{114, 294}, {1, 0.9f}},
           {{154, 265}, {1, 0.9f}}, {{142, 244}, {1, 0.9f}},  {{116, 205}, {1, 1}}};

} // namespace

void Rooster::init()
{
    addShadow(this, {537, 76}, {.z = -1, .scale = 0.7f});
    whole_ = addGroup(this, {}, {.z = 100});
    trunk_ = addBox(whole_, {450, 450}, {282, 63}, {.z = 2});
    head_ = addBox(whole_, {230, 250}, {502, 265}, {.z = 3});

    int number = 0;
    for (const auto& [position, anchor] : fan)
        feathers_.push_back(addPart(trunk_, numbered("Rooster_Feather %d.png", ++number), position,
                                    {.z = 2, .anchor = anchor}));
    tail_ = addPart(trunk_, "Rooster_tail.png", {146, 224}, {.z = 2, .anchor = {0.6f, 0.4f}});
    addPart(trunk_, "Rooster_body.png", {259, 160}, {.z = 2});
    wing_ = addPart(trunk_, "Rooster_wing.png", {319, 211}, {.z = 2, .anchor = {1, 0.85f}});
    upperBeak_ = addPart(head_, "Rooster_beaker_2.png", {95, 231}, {.z = 2, .anchor = {0, 0.5f}});
    upperBeak_->setRotation(-5);
    lowerBeak_ = addPart(head_, "Rooster_beaker.png", {101, 227}, {.z = 2, .anchor = {0, 0.5f}});
    lowerBeak_->setRotation(5);
    Sprite* face = addPart(head_, "Rooster_face.png", {108, 141}, {.z = 2});
    comb_ = addPart(face, "Rooster_Head-Feather.png", {38, 218}, {.z = 2});
    wattle_ = addPart(head_, "Rooster_face_wing.png", {92, 213}, {.z = 2, .anchor = {0, 0.95f}});
    addPart(head_, "Rooster_eye_whitepart.png", {93, 216}, {.z = 2});
    blink_ = addPart(head_, "Rooster_eyeBlink.png", {91, 228}, {.z = 2, .hidden = true});
    rightLeg_ = addPart(trunk_, "Rooster_R_leg.png", {196, 93}, {.z = 1, .anchor = {0.2f, 1}});
    leftLeg_ = addPart(trunk_, "Rooster_L_leg.png", {260, 75}, {.z = 1, .anchor = {0.2f, 1}});
    // Runs once the tree is complete, because Idle and Tap look up nodes at several depths, from
    // whole_ itself down to comb_, which hangs from the face.
    restPositions_.recordTree(whole_);

    Call_Idel();
    scheduleOnce(&Rooster::Set_touch, firstTouchDelay(2.5f, 0));
}

void Rooster::Call_Idel()
{
    // With a stepTime of 0.5 the sway comes every 1 second, the blink every 3 and the beak every
    // 4.
    scheduleEvery(&Rooster::Idle, 2 * stepTime);
    scheduleEvery(&Rooster::Idle_EB, 6 * stepTime);
    scheduleEvery(&Rooster::Mouth_open, 8 * stepTime);
}

void Rooster::Idle()
{
    whole_->run(softPulse({1.005f, 1.005f}, stepTime));
    nod();
    wing_->run(swing(5, stepTime));
    comb_->run(together(swing(-8, stepTime), softShift(restPositions_[comb_], {-1, 0}, stepTime)));
    wattle_->run(swing(-3, stepTime));
    tail_->run(swing(3, stepTime));
    rippleFeathers(stepTime);
}

void Rooster::nod()
{
    head_->setAnchor({0.3f, 0});
    head_->run(together(swing(3, stepTime), softShift(restPositions_[head_], {1, 2}, stepTime)));
    trunk_->run(softShift(restPositions_[trunk_], {2, 1}, stepTime));
}

void Rooster::rippleFeathers(float riseTime)
{
    float lag = 0;
    for (Sprite* feather : feathers_) {
        // Each feather starts 0.02 after the one before, so the ninth waits 0.16. On a tap, with a
        // riseTime of 0.4, it is down again at 0.16 + 0.4 + 0.5 = 1.06 seconds.
        feather->run(sequence(delay(lag), rotateTo(3, riseTime), rotateTo(0, stepTime)));
        lag += 0.02f;
    }
}

void Rooster::Idle_EB()
{
    blink_->run(flash(0.2f));
}

void Rooster::Mouth_open()
{
    // The second angles, -5 and 5, are the tilts init gives the two halves of the beak, so
    // changing one place means changing the other.
    upperBeak_->run(rock(0, -5, stepTime));
    lowerBeak_->run(rock(0, 5, stepTime));
}

void Rooster::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || rightLeg_->busy())
        return;
    audio().stopAllEffects();
    unschedule(&Rooster::Idle);
    unschedule(&Rooster::Mouth_open);
    // Tap has to precede Sound_Call: it uses runAlone on rightLeg_, which would wipe out a lock
    // delay that a voice method had already put there.
    Tap();
    Sound_Call();
    reschedule(&Rooster::Call_Idel, 0.4f);
}

void Rooster::Tap()
{
    // A touch can arrive in the middle of a sway, since unscheduling Idle doesn't halt actions
    // already running. These parts go back to their recorded state before the new moves start.
    restPositions_.reset(head_);
    for (Sprite* part : {tail_, wattle_, wing_, comb_})
        restPositions_.reset(part);
    trunk_->setPosition(restPositions_[trunk_]);

    comb_->run(together(swing(-8, 0.4f), softShift(restPositions_[comb_], {-1, 0}, 0.4f)));
    wing_->run(swing(45, 0.4f));
    tail_->run(repeat(2, swing(-3, 0.2f)));
    rippleFeathers(0.4f);
    wattle_->run(repeat(2, swing(-5, 0.2f)));
    nod();
    for (Sprite* leg : {rightLeg_, leftLeg_})
        leg->runAlone(together(pulse({1, 0.8f}, 0.4f), swing(-3, 0.4f)));
    // Aims at the recorded position, so the hop lands on the same spot after any number of taps.
    whole_->run(jumpTo(restPositions_[whole_], 150, 1, 0.8f));
}

void Rooster::AnimalSoundSFX()
{
    voice_.cry();
    rightLeg_->run(delay(1.5f));
}

void Rooster::AnimalNameVocal()
{
    voice_.sayName();
    rightLeg_->run(delay(2));
}

void Rooster::AnimalProperty()
{
    voice_.sayFact();
    rightLeg_->run(delay(3));
}

} // namespace pellowen
