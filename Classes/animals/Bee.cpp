/*
 * Puts together a bee whose limbs, wings, feelers and eyelids run their own endless idle actions,
 * and swaps most of these for finite ones after a tap. Tap sets two timers: at 3.5 seconds
 * makeZeroRoatation straightens the parts and restarts the idle set, and at 4.5 seconds touch
 * comes back. The voice methods only play sound, so the next tap depends on Tap's own timer. Parts
 * nest, with forearms under arms and eyes under face_, so turning a parent carries its children
 * along.
 */
#include "Bee.h"

namespace pellowen {
namespace {

// Drops the brow from its resting height of 98 to 95 for 0.2 seconds after a 1.5-second wait, the
// same rhythm as the blink, so brows and eyelids move together. x has to match the brow's position
// in init, since place sets both coordinates.
Action twitchBrow(float x)
{
    return forever(delay(1.5f), place({x, 95}), delay(0.2f), place({x, 98}));
}

/// Looks left, right and left again.
Action glance(Vec2 rest, float leftX, float rightX)
{
    // Goes to x and comes back to rest in 0.8 seconds, so three looks take 2.4. For the left eye,
    // rest 38 with 33 and 42 means 5 to the left, then 4 to the right.
    const auto look = [&](float x) { return sequence(moveTo({x, rest.y}, 0.4f), moveTo(rest, 0.4f)); };
    return sequence(look(leftX), look(rightX), look(leftX));
}

} // namespace

void Bee::init()
{
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* head = addGroup(whole_, {0, 0}, {.z = 1});

    leftWing_ = addPart(whole_, "Bee__Fly_L.png", {489, 485}, {.anchor = {1, 0.5f}});
    rightWing_ = addPart(whole_, "Bee__Fly_R.png", {509, 486}, {.anchor = {0, 0.5f}});
    addShadow(this, {502, 291}, {.z = -1, .scale = 0.8f});
    leftArm_ = addPart(whole_, "Bee_Hand_Part_L_1.png", {483, 444}, {.anchor = {1, 0.5f}});
    Sprite* leftForearm = addPart(leftArm_, "Bee_Hand_Part_L_2.png", {13, 20}, {.anchor = {0.5f, 1}});
    addPart(leftForearm, "Bee_Hand_Part_L_3.png", {5, 18}, {.anchor = {0.5f, 1}});
    rightArm_ = addPart(whole_, "Bee_Hand_R_Part_1.png", {523, 448}, {.anchor = {0, 0.6f}});
    Sprite* rightForearm = addPart(rightArm_, "Bee_Hand_R_Part_2.png", {51, 15}, {.anchor = {0.5f, 1}});
    addPart(rightForearm, "Bee_Hand_R_Part_3.png", {5, 2}, {.anchor = {0.1f, 0.5f}});
    leftLeg_ = addPart(whole_, "Bee_Leg_L.png", {449, 357}, {.anchor = {0.5f, 1}});
    rightLeg_ = addPart(whole_, "Bee_Leg_R.png", {540, 348}, {.anchor = {0, 0.5f}});
    addPart(leftLeg_, "Bee_Shoes_L.png", {9, 17}, {.anchor = {0.5f, 1}});
    addPart(rightLeg_, "Bee_Shoes_R.png", {45, 21}, {.anchor = {0.4f, 1}});
    body_ = addPart(whole_, "Bee_Body.png", {499, 396});
    tail_ = addPart(body_, "Bee_Tail.png", {66, 11}, {.z = -1, .anchor = {0.5f, 1}});
    face_ = addPart(head, "Bee_Face.png", {499, 463}, {.anchor = {0.5f, 0}});
    addPart(face_, "Bee_Mouth.png", {70, 14});
    addPart(face_, "Bee_MouthLine.png", {69, 26});
    addPart(face_, "Bee_Nose.png", {70, 42});
    leftFeeler_ = addPart(face_, "Bee_HeadTail_L.png", {55, 120}, {.z = -1, .anchor = {1, 0}});
    rightFeeler_ = addPart(face_, "Bee_HeadTail_R.png", {84, 120}, {.z = -1, .anchor = {0, 0}});
    addPart(face_, "Bee_Eye_White_Part_L.png", {35, 72});
    addPart(face_, "Bee_Eye_White_Part_R.png", {103, 73});
    addPart(face_, "Bee_Eye_Upper_Part_L_.png", {38, 51});
    addPart(face_, "Bee_Eye_Upper_Part_R_.png", {101, 53});
    leftEye_ = addPart(face_, "Bee_Eye_Ball_R.png", {38, 64});
    // The left eye reuses the right eyeball's picture, flipped.
    leftEye_->setMirrored(true);
    rightEye_ = addPart(face_, "Bee_Eye_Ball_R.png", {101, 66});
    leftBlink_ = addPart(face_, "Bee_Eyeblink_Left.png", {35, 72}, {.hidden = true});
    rightBlink_ = addPart(face_, "Bee_Eyeblink_Right.png", {103, 73}, {.hidden = true});
    leftBrow_ = addPart(face_, "Bee_Eye_Bro_L.png", {30, 98});
    rightBrow_ = addPart(face_, "Bee_Eye_Bro_R.png", {108, 98});

    Idle_EB();
    scheduleOnce(&Bee::TouchON, firstTouchDelay(3, 0));
}

void Bee::Idle_EB()
{
    // runAlone replaces what is still running on a part, so calling this method again doesn't
    // stack a second set of loops.
    whole_->runAlone(forever(together(moveTo({0, 3}, 0.5f), scaleTo(1.01f, 0.5f)),
                             together(moveTo({0, 0}, 0.5f), scaleTo(1, 0.5f))));
    leftFeeler_->runAlone(forever(rock(10, -6, 0.5f)));
    rightFeeler_->runAlone(forever(rock(-6, 10, 0.5f)));
    tail_->runAlone(forever(rock(-10, 10, 0.5f)));
    rightArm_->runAlone(forever(rock(-5, 5, 0.5f)));
    leftArm_->runAlone(forever(rock(7, -3, 0.5f)));
    leftLeg_->runAlone(forever(rock(5, -5, 0.5f)));
    rightLeg_->runAlone(forever(rock(-5, 5, 0.5f)));
    leftWing_->runAlone(forever(rock(15, -15, 0.5f)));
    rightWing_->runAlone(forever(rock(-15, 15, 0.5f)));
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->runAlone(forever(delay(1.5f), flash(0.2f)));
    leftBrow_->runAlone(twitchBrow(30));
    rightBrow_->runAlone(twitchBrow(108));
}

void Bee::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, leftWing_, rightWing_, face_}))
        return;
    audio().stopAllEffects();
    Tap();
    setTouchEnabled(false);
    Sound_Call();
}

void Bee::Tap()
{
    for (Sprite* blink : {leftBlink_, rightBlink_}) {
        // The lid is hidden as its action is dropped, because a flash cut off halfway could leave
        // the eye shut.
        blink->setVisible(false);
        blink->stopActions();
    }
    whole_->runAlone(repeat(4, moveTo({0, 50}, 0.4f), moveTo({0, 0}, 0.4f)));
    face_->run(sequence(swing(15, 0.4f), swing(-15, 0.4f), swing(15, 0.4f)));
    // The rest points repeat the eye positions from init; a mismatch would leave the eyes
    // displaced after the tap.
    leftEye_->run(glance({38, 64}, 33, 42));
    rightEye_->run(glance({101, 66}, 94, 105));
    leftFeeler_->runAlone(repeat(5, rock(10, -6, 0.4f)));
    rightFeeler_->runAlone(repeat(5, rock(-6, 10, 0.4f)));
    tail_->runAlone(repeat(5, rock(-10, 10, 0.4f)));
    rightArm_->runAlone(repeat(5, rock(-5, 5, 0.4f)));
    leftArm_->runAlone(repeat(5, rock(7, -3, 0.4f)));
    leftLeg_->runAlone(repeat(5, rock(5, -5, 0.4f)));
    rightLeg_->runAlone(repeat(5, rotateTo(-5, 0.5f), rotateTo(5, 0.4f)));
    // Fifteen beats would last 4.5 seconds, but makeZeroRoatation cuts them off at 3.5, during the
    // twelfth.
    leftWing_->runAlone(repeat(15, rotateBy(50, 0.15f), rotateBy(-50, 0.15f)));
    rightWing_->runAlone(repeat(15, rotateBy(-50, 0.15f), rotateBy(50, 0.15f)));
    scheduleOnce(&Bee::makeZeroRoatation, 3.5f);
    scheduleOnce(&Bee::TouchON, 4.5f);
}

void Bee::makeZeroRoatation()
{
    // The wings turn by relative amounts and are stopped mid-beat: 3.5 seconds is 11 beats and 0.2
    // seconds, which leaves a wing about 33 degrees off its starting angle. Setting zero clears
    // that before the idle rocking begins.
    for (Sprite* part :
         {face_, leftFeeler_, rightFeeler_, rightArm_, leftArm_, leftLeg_, rightLeg_, leftWing_, rightWing_})
        part->setRotation(0);
    Idle_EB();
}

} // namespace pellowen
