/*
 * Animates the gorilla with two sets of arms: single resting sprites for idling and jointed ones,
 * hidden at first, for the chest beating. A tap runs Tap, then Hand_Animation when the hop lands,
 * then Idle, which puts the resting arms back. Touch is not switched off during this; a plain
 * delay running on body_ makes it busy, and touchBegan ignores taps until that delay ends.
 */
#include "Gorilla.h"

namespace pellowen {
namespace {

constexpr float leftElbowAngle = 30;

Action breathing()
{
    return breathe({1, 1.05f}, 1);
}

// Plays the pair three times at 1.7 times normal speed, so 1.7 s of moves take 1 s.
Action threeBeats(Action first, Action second)
{
    return atSpeed(1.7f, repeat(3, std::move(first), std::move(second)));
}

} // namespace

void Gorilla::init()
{
    addShadow(this, {522, 106}, {.scale = 1.1f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{650, 650}});
    Layer* trunk = addGroup(whole_);
    Layer* head = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}});

    addPart(trunk, "Gorilla_11_left_leg_1.png", {419, 250}, {.z = 1, .anchor = {0.5f, 1}});
    addPart(trunk, "Gorilla_12_right_leg_1.png", {621, 250}, {.z = 1, .anchor = {0.5f, 1}});
    body_ = addPart(trunk, "Gorilla_10_Body.png", {516, 433}, {.z = 1});
    leftArm_ =
        addPart(trunk, "Gorilla_left_hand_1.png", {438, 520}, {.z = 1, .anchor = {1, 1}, .hidden = true});
    // The forearm is a child of the upper arm, so it follows that arm's swing and is hidden along
    // with it.
    leftForearm_ = addPart(leftArm_, "Gorilla_left_hand_2.png", {-20, 7}, {.z = 1, .anchor = {0, 0}});
    leftForearm_->setRotation(leftElbowAngle);
    addPart(leftForearm_, "Gorilla_left_hand_3.png", {140, 161}, {.z = 1, .anchor = {1, 1}});
    leftRestingArm_ = addPart(trunk, "Gorilla_Hand_Full_Part.png", {434, 507}, {.z = 1, .anchor = {1, 1}});
    rightRestingArm_ = addPart(trunk, "Gorilla_Hand_Full_Part.png", {773, 505}, {.z = 1, .anchor = {1, 1}});
    rightRestingArm_->setMirrored(true);
    addPart(head, "Gorilla_9_left_ear.png", {420, 583}, {.z = 1});
    addPart(head, "Gorilla_7_right_ear.png", {575, 583}, {.z = 1});
    addPart(head, "Gorilla_6_eye_up.png", {491, 550}, {.z = 1});
    addPart(head, "Gorilla_5_eye_white_part.png", {472, 589}, {.z = 1});
    addPart(head, "Gorilla_2_left_eye_close.png", {447, 593}, {.z = 1});
    addPart(head, "Gorilla_2_right_eye_close.png", {494, 589}, {.z = 1});
    Sprite* leftEye = addPart(head, "Gorilla_3_left_eye_boll.png", {447, 593}, {.z = 1});
    Sprite* rightEye = addPart(head, "Gorilla_4_right_eye_boll.png", {494, 589}, {.z = 1});
    addPart(head, "Gorilla_1_Nose.png", {457, 568}, {.z = 1});
    rightArm_ =
        addPart(head, "Gorilla_right_hand_1.png", {653, 525}, {.z = 1, .anchor = {0.5f, 1}, .hidden = true});
    rightForearm_ = addPart(rightArm_, "Gorilla_right_hand_2.png", {244, 106}, {.z = 1, .anchor = {1, 1}});
    addPart(rightForearm_, "Gorilla_right_hand_3.png", {0, 125}, {.z = -1, .anchor = {0.5f, 1}});

    // The closed eyes lie beneath the open ones.
    for (Sprite* eye : {leftEye, rightEye})
        eye->run(forever(delay(2.5f), hide(), delay(0.2f), show()));
    whole_->run(breathing());
    scheduleOnce(&Gorilla::Set_touch, firstTouchDelay(2.5f, 0.3f));
}

void Gorilla::Idle()
{
    voice_.stopCry();
    raiseArms(false);
    // The beating may be cut off in mid swing, so the joints are stopped and then set to their
    // built angles: 30 degrees for the left elbow, 0 for the others.
    for (Sprite* part : {leftArm_, leftForearm_, rightArm_, rightForearm_}) {
        part->stopActions();
        part->setRotation(part == leftForearm_ ? leftElbowAngle : 0);
    }
    whole_->runAlone(breathing());
}

void Gorilla::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}) || body_->busy())
        return;
    audio().stopAllEffects();
    // Locks out taps for at least 2 s. The sound methods add their own delays alongside, so the
    // longest one decides: a fact holds the lock for 3 s, while the cry's 1.5 s changes nothing.
    body_->run(delay(2));
    Sound_Call();
    Tap();
}

void Gorilla::Tap()
{
    raiseArms(true);
    // The crouch takes 0.2 s and the hop 0.25 s, so the beating starts about 0.45 s after the tap.
    // Idle follows 0.7 s later, at about 1.15 s, well inside the 2 s lock.
    whole_->run(sequence(scaleTo({1, 0.85f}, 0.2f), together(scaleTo(1, 0.1f), jumpTo({0, 0}, 140, 1, 0.25f)),
                         call([this] { Hand_Animation(); })));
}

void Gorilla::Hand_Animation()
{
    // The left arm waits before each swing and the right arm after it, which makes the fists
    // alternate.
    leftArm_->run(threeBeats(delay(0.1f), swing(-8, 0.15f)));
    leftForearm_->run(threeBeats(delay(0.1f), rock(35, 20, 0.15f)));
    rightArm_->run(threeBeats(swing(15, 0.15f), delay(0.1f)));
    rightForearm_->run(threeBeats(together(swing(-12, 0.15f), pulse({1.06f, 1}, 0.15f)), delay(0.1f)));
    scheduleOnce(&Gorilla::Idle, 0.7f);
}

void Gorilla::raiseArms(bool raised)
{
    for (Sprite* arm : {leftArm_, rightArm_})
        arm->setVisible(raised);
    for (Sprite* arm : {leftRestingArm_, rightRestingArm_})
        arm->setVisible(!raised);
}

void Gorilla::AnimalSoundSFX()
{
    voice_.cry();
    body_->run(delay(1.5f));
}

void Gorilla::AnimalNameVocal()
{
    voice_.sayName();
    body_->run(delay(2));
}

void Gorilla::AnimalProperty()
{
    voice_.sayFact();
    body_->run(delay(3));
}

} // namespace pellowen
