/*
 * Builds the giraffe with jointed legs, sways it at rest, and makes it walk on the spot when
 * tapped. Tap moves one pair of legs and legAnim2 the other, each calling the next by timer, while
 * secondStepPending_ limits the walk to two rounds. Afterwards the giraffe rests through Idle or
 * Idle_EB, which share restartSway and differ in whether it blinks.
 */
#include "Giraffe.h"

namespace pellowen {
namespace {

/// The lashes belong to the open eye, so they go while it is shut.
Action hideForBlink()
{
    return sequence(hide(), delay(0.2f), show());
}

} // namespace

void Giraffe::init()
{
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* head = addGroup(whole_, {0, 0}, {.z = 1});

    addShadow(this, {520, 117}, {.z = -1, .scale = 0.8f});
    body_ = addPart(whole_, "Giraffe_Body.png", {521, 336});
    addPart(body_, "Giraffe_Neck.png", {67, 160}, {.anchor = {0.5f, 0}});
    face_ = addPart(head, "Giraffe_Face.png", {523, 559}, {.anchor = {1, 0.3f}});
    addPart(face_, "Giraffe_eyeWhite.png", {91, 75});
    addPart(face_, "Giraffe_Eye_Ball.png", {92, 70});
    lash_ = addPart(face_, "Giraffe_Eye_lash.png", {89, 101});
    blink_ = addPart(face_, "Giraffe_blink.png", {91, 75}, {.hidden = true});
    addPart(face_, "Giraffe_hair.png", {109, 111});
    leftEar_ = addPart(face_, "Giraffe_Ear_L.png", {96, 101}, {.z = -1, .anchor = {1, 0}});
    rightEar_ = addPart(face_, "Giraffe_Ear_R.png", {117, 141}, {.anchor = {0, 1}});
    addPart(face_, "Giraffe_horn1.png", {136, 115}, {.z = -1, .anchor = {0.5f, 0}});
    addPart(face_, "Giraffe_horn2.png", {106, 125}, {.z = -1, .anchor = {0.5f, 0}});
    tail_ = addPart(body_, "Giraffe_Tail_part1.png", {172, 99}, {.anchor = {0, 1}});
    const PartOptions inFront{.anchor = {0.5f, 1}};
    // The negative z draws a part behind its parent, so that shins tuck under thighs and the far
    // legs behind the body.
    const PartOptions behind{.z = -1, .anchor = {0.5f, 1}};
    tailTuft_ = addPart(tail_, "Giraffe_Tail_part2.png", {43, 9}, behind);
    backThigh1_ = addPart(body_, "Giraffe_Back_L1_part1.png", {166, 95}, inFront);
    backShin1_ = addPart(backThigh1_, "Giraffe_Back_L1_part2.png", {32, 33}, behind);
    backThigh2_ = addPart(body_, "Giraffe_Back_L2_part1.png", {139, 39}, behind);
    backShin2_ = addPart(backThigh2_, "Giraffe_Back_L2_part2.png", {11, 31}, behind);
    frontThigh1_ = addPart(body_, "Giraffe_Front_L1_part1.png", {42, 118}, inFront);
    frontShin1_ = addPart(frontThigh1_, "Giraffe_Front_L1_part2.png", {12, 39}, behind);
    frontThigh2_ = addPart(body_, "Giraffe_Front_L2_part1.png", {21, 141}, behind);
    frontShin2_ = addPart(frontThigh2_, "Giraffe_Front_L2_part2.png", {9, 42}, behind);

    Idle_EB();
    scheduleOnce(&Giraffe::setTouchON, firstTouchDelay(3, 0));
}

void Giraffe::Idle()
{
    restartSway();
    // A blink loop may be cut off while the lid is showing, so the lid is hidden and the lashes
    // are shown again explicitly.
    blink_->runAlone(hide());
    lash_->runAlone(show());
}

void Giraffe::Idle_EB()
{
    restartSway();
    blink_->runAlone(forever(delay(1.5f), flash(0.2f)));
    // Lid and lash loops share the same 1.5 s wait and 0.2 s blink and are restarted together,
    // which keeps them in step.
    lash_->runAlone(forever(delay(1.5f), hideForBlink()));
}

void Giraffe::restartSway()
{
    for (Sprite* part : {tail_, face_})
        part->runAlone(forever(rock(0, -6, 0.7f)));
    tailTuft_->runAlone(forever(swing(-6, 0.7f)));
    // The targets are absolute, so a restart in the middle of a sway still returns to (0, 0) and
    // full size without drifting.
    whole_->runAlone(forever(together(moveTo({0, 3}, 0.8f), scaleTo(1.01f, 0.8f)),
                             together(moveTo({0, 0}, 0.8f), scaleTo(1, 0.8f))));
    for (Sprite* ear : {leftEar_, rightEar_})
        ear->runAlone(breathe({0.95f, 0.95f}, 0.7f));
}

void Giraffe::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {body_, face_, backThigh1_, backShin1_, backThigh2_, backShin2_, frontThigh1_,
                         frontShin1_, frontThigh2_, frontShin2_}))
        return;
    audio().stopAllEffects();
    Tap();
    // Set here and not in Tap, which legAnim2 calls again: setting it there would keep the walk
    // going for ever.
    secondStepPending_ = true;
    setTouchEnabled(false);
    Sound_Call();
}

void Giraffe::Tap()
{
    for (Sprite* shin : {frontShin1_, frontShin2_})
        shin->stopActions();
    step(frontShin1_, backShin1_);
    blink_->run(flash(0.2f));
    lash_->run(hideForBlink());

    // The steps fall at 0, 0.4, 0.8 and 1.2 s: Tap, legAnim2, Tap, legAnim2. The last finds the
    // flag cleared and schedules nothing.
    scheduleOnce(&Giraffe::legAnim2, 0.4f);
    // An odd random number picks the blinking rest, an even one the rest without blinks.
    scheduleOnce(random32() & 1 ? &Giraffe::Idle_EB : &Giraffe::Idle, 2);
    scheduleOnce(&Giraffe::setTouchON, 3);
}

void Giraffe::legAnim2()
{
    step(frontShin2_, backShin2_);
    if (secondStepPending_) {
        secondStepPending_ = false;
        scheduleOnce(&Giraffe::Tap, 0.4f);
    }
}

void Giraffe::step(Sprite* frontShin, Sprite* backShin)
{
    // The face drops its sway for the nod, while the tail and whole_ keep theirs and have the step
    // added on top.
    face_->runAlone(swing(5, 0.13f));
    for (Sprite* shin : {frontShin, backShin})
        shin->run(swing(-10, 0.2f));
    for (Sprite* part : {tail_, tailTuft_})
        part->run(swing(-7, 0.2f));
    whole_->run(pulse({1, 0.95f}, 0.2f));
}

} // namespace pellowen
