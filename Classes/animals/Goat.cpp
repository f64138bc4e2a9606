/*
 * Builds the goat as a tree of sprites and drives it with scheduled callbacks. init assembles the
 * parts, starts the idle loops and the blink, and schedules the first enabling of touch. A hit in
 * touchBegan stops the playing effects, runs the Tap animation, hands over to the voice and turns
 * touch off. The sound methods schedule Set_touch 2 or 3 seconds ahead, by which time Tap has
 * already brought Idle back.
 */
#include "Goat.h"

namespace pellowen {
namespace {

// Shared by init and Tap, so the head returns exactly to where it was built after its trip to
// (522, 376), which is 15 right and 18 down.
constexpr Vec2 faceRest{507, 394};

} // namespace

void Goat::init()
{
    addShadow(this, {454, 51}, {.scale = 1.22f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_, {0, 0}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});

    farFrontLeg_ = addPart(trunk, "Goat_FrontLeg1_Part1.png", {586, 422}, {.anchor = {0.5f, 1}});
    farFrontFoot_ = addPart(farFrontLeg_, "Goat_Front_Leg2_Part2.png", {45, 40}, {.anchor = {0.2f, 1}});
    addPart(trunk, "Goat_BackLeg1_Part1.png", {416, 368}, {.anchor = {1, 1}});
    farBackShin_ = addPart(trunk, "Goat_BackLeg1_Part2.png", {293, 245}, {.z = -1, .anchor = {0.5f, 1}});
    farBackFoot_ = addPart(farBackShin_, "Goat_BackLeg1_Part3.png", {44, 36}, {.anchor = {0.1f, 1}});
    // Parts with the same z stack in the order they are added, so the far front leg goes in before
    // the body and the near front leg and thigh after it.
    body_ = addPart(trunk, "Goat_Body.png", {437, 503}, {.anchor = {0.5f, 1}});
    face_ = addPart(trunk, "Goat_FaceUpper.png", faceRest, {.anchor = {0, 0}});
    mouth_ = addPart(face_, "Goat_Mouth_Down.png", {144, 113}, {.z = -1, .anchor = {0, 1}});
    addPart(face_, "Goat_Eye_White_Part.png", {203, 183});
    addPart(face_, "Goat_Eye_Ball.png", {203, 176});
    blink_ = addPart(face_, "Goat_Eye_Blink.png", {203, 183}, {.hidden = true});
    addPart(face_, "Goat_Eye_Up_Part.png", {208, 138});
    beard_ = addPart(face_, "Goat_Dhadhi.png", {263, 75}, {.z = -2, .anchor = {1, 1}});
    tail_ = addPart(trunk, "Goat_Tail.png", {267, 449}, {.anchor = {1, 0}});
    hair_ = addPart(face_, "Goat_Hair.png", {159, 356}, {.anchor = {0, 1}});
    nearHorn_ = addPart(face_, "Goat_UP_Horn.png", {197, 218}, {.anchor = {1, 0.4f}});
    farHorn_ = addPart(face_, "Goat_Back_Horn.png", {247, 341}, {.z = -1, .anchor = {0, 1}});
    ear_ = addPart(face_, "Goat_Ear.png", {117, 197}, {.anchor = {1, 0}});
    addPart(face_, "Goat_Nose.png", {300, 90});
    addPart(face_, "Goat_EyeBrow.png", {195, 237});
    nearFrontLeg_ = addPart(trunk, "Goat_FrontLeg1_Part1.png", {563, 395}, {.anchor = {0.5f, 1}});
    nearFrontFoot_ = addPart(nearFrontLeg_, "Goat_Front_Leg2_Part2.png", {77, 47}, {.anchor = {0.5f, 1}});
    nearThigh_ = addPart(trunk, "Goat_BackLeg2_part1.png", {292, 438}, {.anchor = {0.5f, 1}});
    nearBackShin_ = addPart(trunk, "Goat_BackLeg1_Part2.png", {255, 231}, {.z = -1, .anchor = {0.5f, 1}});
    nearBackFoot_ = addPart(nearBackShin_, "Goat_BackLeg1_Part3.png", {35, 32}, {.anchor = {0, 1}});

    scheduleOnce(&Goat::Set_touch, firstTouchDelay(3, 0.3f));
    scheduleOnce(&Goat::Idle, 0);
    scheduleOnce(&Goat::Idle_EB, 0);
}

void Goat::Idle()
{
    // Idle runs again after a tap, so its loops start through runAlone or a Track; plain run would
    // pile a second loop on the first.
    hair_->runAlone(forever(swing(-8, 0.7f)));
    ear_->runAlone(forever(swing(-5, 0.7f)));
    breath_.play(whole_, breathe({1.02f, 1.02f}, 0.7f));
    tailSway_.play(tail_, forever(swing(8, 0.7f)));
    beard_->runAlone(forever(swing(-10, 0.7f)));
}

void Goat::Idle_EB()
{
    blink_->run(forever(delay(1.5f), flash(0.2f)));
}

void Goat::touchBegan(Vec2 touch)
{
    if (!landsOn(touch, {body_, farFrontLeg_, farFrontFoot_, farBackFoot_, face_, mouth_, nearHorn_, farHorn_,
                         nearFrontLeg_, nearFrontFoot_, nearThigh_, nearBackShin_, nearBackFoot_}))
        return;
    audio().stopAllEffects();
    Tap();
    Sound_Call();
    setTouchEnabled(false);
}

void Goat::Tap()
{
    whole_->run(jumpTo({0, 0}, 150, 1, 0.5f));
    // This displaces the endless tail sway, which comes back with the Idle scheduled at the end.
    tail_->runAlone(repeat(4, swing(-15, 0.2f)));
    body_->run(repeat(3, pulse({1, 1.03f}, 0.2f)));
    // The head needs 0.2 + 1 + 0.2 = 1.4 s to dip, hold and return, and the mouth keeps the same
    // timing, so both are at rest when Idle runs at 1.5 s.
    face_->run(sequence(together(rotateTo(-15, 0.2f), moveTo({522, 376}, 0.2f)), delay(1),
                        together(rotateTo(0, 0.2f), moveTo(faceRest, 0.2f))));
    mouth_->run(sequence(rotateTo(10, 0.2f), delay(1), rotateTo(0, 0.2f)));
    for (Sprite* leg : {nearFrontLeg_, nearBackShin_})
        leg->run(repeat(2, swing(-10, 0.2f)));
    for (Sprite* leg : {farBackShin_, farFrontLeg_})
        leg->run(repeat(2, swing(10, 0.2f)));
    scheduleOnce(&Goat::Idle, 1.5f);
}

void Goat::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Goat::Set_touch, 2);
}

void Goat::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Goat::Set_touch, 2);
}

void Goat::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Goat::Set_touch, 3);
}

} // namespace pellowen
