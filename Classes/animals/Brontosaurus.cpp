/*
 * Builds a brontosaurus that breathes, nods and blinks, and walks on the spot when tapped. The
 * walk is a relay of timers: Tap schedules Leganim1, Leganim1 schedules Leganim2, and Leganim2
 * goes back to Leganim1 once, if secondStepPending_ is set. Steps thus fall at about 0, 0.4, 0.8
 * and 1.2 seconds, Idle resumes at 2 and touch returns at 3.
 */
#include "Brontosaurus.h"

namespace pellowen {

void Brontosaurus::init()
{
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{800, 800}});
    addShadow(whole_, {448, 148}, {.scale = 1.25f});
    Layer* head = addGroup(whole_, {0, 0}, {.z = 1});

    leftBackLeg_ = addPart(whole_, "Brontosaurus_Behind_leg_L.png", {340, 300}, {.anchor = {0.51f, 1}});
    rightBackLeg_ = addPart(whole_, "Brontosaurus_Behind_leg_R.png", {544, 326}, {.anchor = {0.7f, 1}});
    tail_ = addPart(whole_, "Brontosaurus_tail.png", {608, 287}, {.anchor = {0.52f, 0.8f}});
    body_ = addPart(whole_, "Brontosaurus_body.png", {409, 387});
    face_ = addPart(head, "Brontosaurus_Face.png", {244, 534}, {.anchor = {1, 0.43f}});
    addPart(face_, "Brontosaurus_eye_white.png", {121, 130}, {.z = -1});
    addPart(face_, "Brontosaurus_eye_ball.png", {118, 119});
    blink_ = addPart(face_, "Brontosaurus_eye_close.png", {121, 120}, {.hidden = true});
    leftLowerArm_ = addPart(whole_, "Brontosaurus_lower_arm_L.png", {393, 289}, {.anchor = {0.51f, 1}});
    leftUpperArm_ = addPart(whole_, "Brontosaurus_uper_Arm_L.png", {391, 292}, {.anchor = {0.51f, 1}});
    rightLowerArm_ = addPart(whole_, "Brontosaurus_lower_arm_R.png", {563, 319}, {.anchor = {0.5f, 1}});
    rightUpperArm_ = addPart(whole_, "Brontosaurus_uper_Arm_R.png", {585, 317}, {.anchor = {0.7f, 1}});

    Idle_EB();
    scheduleOnce(&Brontosaurus::TouchON, firstTouchDelay(3, 0));
}

void Brontosaurus::Idle()
{
    whole_->runAlone(breathe({1.02f, 1.02f}, 0.7f));
    face_->runAlone(forever(swing(4, 0.7f)));
    tail_->runAlone(forever(rock(0, -6, 0.7f)));
}

void Brontosaurus::Idle_EB()
{
    Idle();
    blink_->runAlone(forever(delay(1.5f), flash(0.2f)));
}

void Brontosaurus::touchBegan(Vec2 touch)
{
    const bool hit = hits(toLocal(touch), {body_, leftBackLeg_, rightBackLeg_, tail_, face_, leftLowerArm_,
                                           leftUpperArm_, rightLowerArm_, rightUpperArm_});
    if (!hit || leftBackLeg_->busy())
        return;
    audio().stopAllEffects();
    setTouchEnabled(false);
    // Armed anew for each tap; without it the walk would stop after two steps.
    secondStepPending_ = true;
    Tap();
    Sound_Call();
}

void Brontosaurus::Tap()
{
    for (Sprite* part : {face_, leftBackLeg_, rightBackLeg_, leftUpperArm_, rightUpperArm_})
        part->stopActions();
    whole_->stopActions();
    scheduleOnce(&Brontosaurus::Leganim1, 0);
    // Plain Idle is enough here, as the tap leaves the endless blink running.
    scheduleOnce(&Brontosaurus::Idle, 2);
    scheduleOnce(&Brontosaurus::TouchON, 3);
}

void Brontosaurus::Leganim1()
{
    // A back leg moves with the opposite front limb. Upper and lower arm are separate children of
    // whole_, so both have to be listed to swing together.
    stepWith({leftBackLeg_, rightUpperArm_, rightLowerArm_});
    scheduleOnce(&Brontosaurus::Leganim2, 0.4f);
}

void Brontosaurus::Leganim2()
{
    stepWith({rightBackLeg_, leftUpperArm_, leftLowerArm_});
    if (secondStepPending_) {
        // Cleared before going round again, so the second pass ends here; otherwise the two
        // methods would schedule each other for ever.
        secondStepPending_ = false;
        scheduleOnce(&Brontosaurus::Leganim1, 0.4f);
    }
}

// One footfall, shared by both halves of the walk: the limbs passed in swing, while face_, tail_
// and whole_ move at every step, whole_ dipping to 0.93 of its height.
void Brontosaurus::stepWith(std::initializer_list<Sprite*> limbs)
{
    face_->runAlone(sequence(rock(5, -2, 0.13f), rotateTo(0, 0.13f)));
    for (Sprite* limb : limbs)
        limb->runAlone(swing(-15, 0.2f));
    tail_->runAlone(swing(-7, 0.2f));
    whole_->runAlone(pulse({1, 0.93f}, 0.2f));
}

} // namespace pellowen
