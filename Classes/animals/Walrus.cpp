/*
 * Builds the walrus, breathes it through whole_ and answers a tap with a rock back, chattering
 * teeth and waving flippers. There is no touch switch-off during a performance: closedMouth_
 * doubles as the lock, and a tap is refused while it has an action running. Tap gives it the first
 * such action, and the voice handlers add plain delays to stretch the lock to suit their clip.
 * Breathing stays on whole_, because an endless action on closedMouth_ would block taps for good.
 */
#include "Walrus.h"

namespace pellowen {
namespace {

// whole_ is enlarged to this size, so each scale target for it must be built on this value; a
// target of 1 would shrink the walrus.
constexpr float restScale = 1.2f;

// Equal relative moves up and down bring the part back to where it began, so no rest position is
// needed. Five rounds of 0.15 + 0.15 take 1.5 seconds, less than the 2.2 seconds Tap keeps the
// mouth busy, so two chatters don't overlap.
Action chatter(float height)
{
    return repeat(5, moveBy({0, height}, 0.15f), moveBy({0, -height}, 0.15f));
}

} // namespace

void Walrus::init()
{
    whole_ = addGroup(this, {}, {.anchor = {1, 0}, .size = Vec2{450, 450}});
    whole_->setScale(restScale);
    Layer* trunk = addGroup(whole_, {}, {.anchor = {1, 0}});
    Layer* mouth = addGroup(whole_, {}, {.z = 1, .anchor = {0.5f, 0.7f}});
    Layer* legs = addGroup(whole_, {}, {.z = 1, .anchor = {0.5f, 0.7f}});
    addShadow(trunk, {510, 264}, {.z = -1});
    rump_ = addPart(trunk, "Walrus_Body_01.png", {547, 321}, {.z = 1});
    belly_ = addPart(trunk, "Walrus_Body_02.png", {471, 339}, {.z = 1});
    chest_ = addPart(trunk, "Walrus_Body_03.png", {452, 382}, {.z = 1});
    neck_ = addPart(trunk, "Walrus_Body_04.png", {439, 412}, {.z = 1});
    // Stays hidden and serves only as one more touch target in touchBegan. It hangs on the layer
    // rather than whole_, so it needs restScale itself and doesn't move with the breathing.
    faceBox_ =
        addPart(this, "Walrus_face.png", {412, 570}, {.z = 12, .scale = Vec2(restScale), .hidden = true});
    face_ = addPart(trunk, "Walrus_face.png", {421, 465}, {.z = 1});
    addPart(trunk, "Walrus_eye_white_L.png", {379, 514}, {.z = 1});
    addPart(trunk, "Walrus_eye_white_R.png", {433, 511}, {.z = 1});
    addPart(trunk, "Walrus_eye_ball_L.png", {380, 516}, {.z = 1});
    addPart(trunk, "Walrus_eye_ball_R.png", {435, 509}, {.z = 1});
    Sprite* leftBlink = addPart(trunk, "Walrus_eye_close_L.png", {379, 514}, {.z = 1, .hidden = true});
    Sprite* rightBlink = addPart(trunk, "Walrus_eye_close_R.png", {433, 511}, {.z = 1, .hidden = true});
    lips_ = addPart(mouth, "Walrus_lips.png", {390, 438}, {.z = 1});
    leftTusk_ = addPart(mouth, "Walrus_teeth_L.png", {369, 411}, {.z = 1});
    rightTusk_ = addPart(mouth, "Walrus_teeth_R.png", {413, 408}, {.z = 1});
    closedMouth_ = addPart(mouth, "Walrus_Mouth_Close.png", {396, 444}, {.z = 1});
    muzzle_ = addPart(mouth, "Walrus_mouth_up.png", {393, 474}, {.z = 1});
    rightLeg_ = addPart(legs, "Walrus_lag_up_R.png", {420, 243}, {.z = 1, .anchor = {0.1f, 0}});
    rightFlipper_ = addPart(rightLeg_, "Walrus_lag_R.png", {11, -16}, {.z = -1, .anchor = {0, 0}});
    leftLeg_ = addPart(trunk, "Walrus_lag_up_L.png", {399, 297}, {.z = -1});
    leftFlipper_ = addPart(leftLeg_, "Walrus_lag_L.png", {28, 0}, {.z = -1, .anchor = {1, 0}});
    tail_ = addPart(rightLeg_, "Walrus_tail.png", {280, 51}, {.z = 1, .anchor = {1, 1}});

    for (Sprite* lid : {leftBlink, rightBlink})
        lid->run(forever(delay(2.5f), flash(0.18f)));
    Idel();
    scheduleOnce(&Walrus::Set_touch, firstTouchDelay(3, 0.3f));
}

void Walrus::Idel()
{
    // Width stays at restScale while height goes from 1.2 to 1.23 and back, a stretch of 2.5
    // percent over a 2-second cycle.
    whole_->run(forever(scaleTo({restScale, 1.23f}, 1), scaleTo(restScale, 1)));
}

void Walrus::touchBegan(Vec2 touch)
{
    if (closedMouth_->busy() ||
        !landsOn(touch, {face_, rump_, belly_, chest_, neck_, leftLeg_, tail_, rightLeg_, muzzle_,
                         closedMouth_, leftTusk_, rightTusk_, lips_, faceBox_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
}

void Walrus::Tap()
{
    // Matches the length of the whole_ sequence below, 0.2 + 1 + 0.2 seconds. That sequence uses
    // runAlone, which ends the breathing loop, so this call is what brings it back.
    scheduleOnce(&Walrus::Idel, 1.4f);
    // The closing delay shows nothing; it keeps the mouth busy for 1.4 + 0.8 = 2.2 seconds in all.
    closedMouth_->run(sequence(hide(), delay(1.4f), show(), delay(0.8f)));
    muzzle_->run(chatter(5));
    for (Sprite* tusk : {leftTusk_, rightTusk_})
        tusk->run(chatter(2));
    whole_->runAlone(sequence(together(rotateTo(2, 0.2f), scaleTo({restScale, 1.25f}, 0.2f)), delay(1),
                              together(rotateTo(0, 0.2f), scaleTo(restScale, 0.2f))));
    leftFlipper_->run(repeat(2, rotateTo(-10, 0.25f), rotateTo(10, 0.3f), rotateTo(0, 0.25f)));
    rightFlipper_->run(repeat(2, rotateTo(10, 0.3f), rotateTo(-7, 0.25f), rotateTo(0, 0.2f)));
    tail_->run(repeat(2, rock(-20, 10, 0.25f), rotateTo(0, 0.2f)));
}

void Walrus::AnimalSoundSFX()
{
    voice_.cry();
    // Runs beside Tap's 2.2-second sequence, so the lock lasts 2.7 seconds here. runAlone would
    // cut that sequence off and could leave the closed mouth hidden.
    closedMouth_->run(delay(2.7f));
}

void Walrus::AnimalNameVocal()
{
    voice_.sayName();
    closedMouth_->run(delay(2));
}

void Walrus::AnimalProperty()
{
    voice_.sayFact();
    closedMouth_->run(delay(3));
}

} // namespace pellowen
