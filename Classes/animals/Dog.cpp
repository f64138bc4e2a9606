/*
 * Puts the dog together from two sibling boxes, trunk_ and head_, so any move of the whole animal
 * has to be run on both. Idel starts the breathing, the tail and the mouth timer; Tap replaces
 * them with hops and shakes and queues Idel again after 3 s. The blink loop is started once from
 * init and runs on through taps.
 */
#include "Dog.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.75f;

Action shake(float degrees)
{
    return repeat(3, swing(degrees, 0.25f));
}

} // namespace

void Dog::init()
{
    addShadow(this, {493, 115});
    trunk_ = addBox(this, {444, 600}, {291, 85}, {.z = 1, .anchor = {0.5f, 0}});
    // Each leg part is a child of the one above it, so turning the top part carries the rest
    // along. Parts of equal z are drawn in the order they are added, so the far legs must come
    // before the body and the near ones after it.
    farFrontLeg_ = addPart(trunk_, "Dog_Leg_Up_4.png", {320, 250}, {.anchor = {0.5f, 0.9f}});
    Sprite* farShin = addPart(farFrontLeg_, "Dog_Leg_Up_5.png", {24, 26}, {.anchor = {0.25f, 0.9f}});
    addPart(farShin, "Dog_Leg_Up_6.png", {20, 15}, {.anchor = {0.25f, 0.9f}});
    tail_ = addPart(trunk_, "Dog_Tail.png", {103, 51}, {.anchor = {1, 0.1f}});
    farBackLeg_ = addPart(trunk_, "Dog_Back_Leg_2.png", {187, 76}, {.anchor = {0.3f, 0.85f}});
    addPart(trunk_, "Dog_Body.png", {191, 365}, {.anchor = {0.5f, 1}});
    nearFrontLeg_ = addPart(trunk_, "Dog_Leg_Up_1.png", {277, 239}, {.anchor = {0.5f, 0.9f}});
    Sprite* nearShin = addPart(nearFrontLeg_, "Dog_Leg_Up_2.png", {26, 24}, {.anchor = {0.25f, 0.9f}});
    addPart(nearShin, "Dog_Leg_Up_3.png", {46, 24}, {.anchor = {0.25f, 0.9f}});
    nearBackLeg_ = addPart(trunk_, "Dog_Back_Leg_1.png", {125, 143}, {.anchor = {0.3f, 0.85f}});
    addPart(trunk_, "Dog_Belt.png", {272, 309});

    // The anchor lies below the box: half of 274 is 137, so the box starts at y = 408 + 137 = 545
    // and the head scales and turns about a point beneath it.
    head_ = addBox(this, {293, 274}, {433, 408}, {.z = 1, .anchor = {0.5f, -0.5f}});
    rightEar_ = addPart(head_, "Dog_R_Ear.png", {183, 255}, {.anchor = {0.1f, 0.85f}});
    addPart(head_, "Dog_Face.png", {146.5f, 137});
    mouth_ = addPart(head_, "Dog_Down_Mouth.png", {230, 71});
    addPart(head_, "Dog_Lips.png", {229, 105});
    addPart(head_, "Dog_Nose.png", {232, 136});
    leftEar_ = addPart(head_, "Dog_L_Ear.png", {54, 223}, {.anchor = {0.9f, 0.9f}});
    addPart(head_, "Dog_L_Eye_Less.png", {117, 167});
    addPart(head_, "Dog_L_White_Part.png", {116, 167});
    addPart(head_, "Dog_R_Eye_Less.png", {202, 188});
    addPart(head_, "Dog_R_White_Part.png", {202, 188});
    addPart(head_, "Dog_L_Eye_Ball.png", {111, 156});
    addPart(head_, "Dog_R_Eye_Ball.png", {203, 178});
    blink_ = addPart(head_, "Dog_Eye_Blink.png", {156, 175}, {.hidden = true});

    Idel_EB();
    scheduleOnce(&Dog::set_touch, firstTouchDelay(3, 0));
}

void Dog::Idel()
{
    trunk_->runAlone(breathe({1, 1.035f}, stepTime));
    head_->runAlone(breathe({1, 1.06f}, stepTime));
    tail_->runAlone(forever(swing(-10, 0.5f)));
    mouthState_.restart();
    reschedule(&Dog::change_mouth, {.firstDelay = 1, .interval = 2});
}

void Dog::Idel_EB()
{
    Idel();
    blink_->runAlone(forever(flash(0.2f), delay(2)));
}

void Dog::change_mouth()
{
    mouth_->setVisible(!mouthState_.takeTurn());
}

void Dog::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_, head_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
    // Touch returns at the same 3 s as Idel, well after the hops, which end at 1.5 s.
    reschedule(&Dog::set_touch, 3);
}

void Dog::Tap()
{
    // A pending turn could hide the mouth in mid-hop, and the last one may have left it hidden, so
    // the timer stops first and the mouth is then shown.
    unschedule(&Dog::change_mouth);
    mouth_->setVisible(true);
    const Action hop = jumpBy({0, 0}, 150, 1, 0.5f);
    for (Layer* group : {trunk_, head_}) {
        // Hops start at 0, 0.5 and 1 s, each lasting 0.5 s. Only the first uses runAlone, to drop
        // the breathing; using it for the later ones, or for the head's shake below, would drop
        // the hops already running.
        group->runAlone(hop);
        for (float wait : {0.5f, 1.0f})
            group->run(sequence(delay(wait), hop));
    }
    head_->run(shake(-5));
    leftEar_->runAlone(shake(-25));
    rightEar_->runAlone(shake(25));
    for (Sprite* leg : {nearFrontLeg_, farFrontLeg_})
        leg->runAlone(shake(-15));
    for (Sprite* leg : {nearBackLeg_, farBackLeg_})
        leg->runAlone(shake(-5));
    tail_->runAlone(shake(-25));
    reschedule(&Dog::Idel, 3);
}

} // namespace pellowen
