/*
 * Assembles the wildebeest around body_, breathes it, and answers a tap with a head toss, a grin
 * and a voice line. body_ is also the lock: touchBegan refuses a tap while it is busy, and touches
 * are never switched off. Tap's body motion and the delays added by the voice handlers hold that
 * lock together, so the longer one decides when the next tap counts.
 */
#include "Wildebeest.h"

namespace pellowen {

void Wildebeest::init()
{
    addShadow(this, {563, 180}, {.scale = 1.25f});
    Layer* whole = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    Layer* trunk = addBox(whole, {630, 490}, {0, 0}, {.anchor = {1, 0}});

    // Tail, legs, mane, beard and face hang on this sprite, so its small rock in Tap carries them
    // all. Parts with z -1 are the far side and those with z 1 the near side.
    body_ = addPart(trunk, "Wildebeest_Body.png", {805, 330}, {.z = 1, .anchor = {1, 0}});
    tail_ = addPart(body_, "Wildebeest_Tail.png", {522, 114}, {.z = -1, .anchor = {0, 1}});
    farForeleg_ = addPart(body_, "Wildebeest_back_leg_Half_Part.png", {113, 75}, {.z = -1, .anchor = {0, 1}});
    addPart(farForeleg_, "Wildebeest_back_leg_Half_Part_1.png", {52, 2}, {.z = -1, .anchor = {0.55f, 1}})
        ->setRotation(35);
    farHindLeg_ = addPart(body_, "Wildebeest_Leg_2.png", {445, 49}, {.z = -1, .anchor = {1, 1}});
    mane_ = addPart(body_, "Wildebeest_Hair_Back_2.png", {309, 188}, {.z = -1, .anchor = {1, 0}});
    beard_ = addPart(body_, "Wildebeest_Hair_Back.png", {56, 45}, {.z = -1});
    face_ = addPart(body_, "Wildebeest_Face.png", {-10, 195}, {.z = 1, .anchor = {0.5f, 1}});
    backEar_ = addPart(face_, "Wildebeest_Ear_Back.png", {30, 150}, {.z = -1, .anchor = {1, 0.5f}});
    backHorn_ = addPart(face_, "Wildebeest_Horn_Back.png", {46, 157}, {.z = -1, .anchor = {1, 0}});
    frontEar_ = addPart(face_, "Wildebeest_Ear_Front.png", {106, 141}, {.z = 1, .anchor = {0, 0.5f}});
    frontHorn_ = addPart(face_, "Wildebeest_Horn_Front.png", {92, 157}, {.z = 1, .anchor = {0, 0}});
    addPart(face_, "Wildebeest_Eye_White_Part_Left.png", {20, 120}, {.z = 1});
    addPart(face_, "Wildebeest_Eye_White_Part_Right.png", {82, 120}, {.z = 1});
    addPart(face_, "Wildebeest_Eye_Ball_Part_Left.png", {22, 116}, {.z = 1});
    addPart(face_, "Wildebeest_Eye_Ball_Part_Right.png", {85, 115}, {.z = 1});
    addPart(face_, "Wildebeest_Eye_Bro_L.png", {23, 146}, {.z = 1});
    addPart(face_, "Wildebeest_Eye_Bro_R.png", {82, 148}, {.z = 1});
    addPart(face_, "Wildebeest_Nose_L.png", {48, 25}, {.z = 1});
    grin_ = addPart(face_, "Wildebeest_Happy.png", {49, 16}, {.z = 1, .hidden = true});
    nearHindLeg_ = addPart(body_, "Wildebeest_Leg_1.png", {542, 129}, {.z = 1, .anchor = {1, 1}});
    Sprite* leftBlink = addPart(face_, "Wildebeest_L_EB.png", {20, 120}, {.z = 1, .hidden = true});
    Sprite* rightBlink = addPart(face_, "Wildebeest_L_EB.png", {82, 120}, {.z = 1, .hidden = true});
    nearForeleg_ =
        addPart(body_, "Wildebeest_Front_leg_Half_Part.png", {166, 107}, {.z = 1, .anchor = {0, 1}});
    addPart(nearForeleg_, "Wildebeest_new.png", {39, 43}, {.z = -1, .anchor = {0.55f, 1}});

    for (Sprite* lid : {leftBlink, rightBlink})
        lid->run(forever(delay(2.5f), flash(0.18f)));
    // Breathing runs on the outer group, not on body_. An endless action on body_ would keep it
    // busy and no tap would get through.
    whole->run(breathe({1, 1.03f}, 1));
    scheduleOnce(&Wildebeest::Set_touch, firstTouchDelay(2.5f, 0.3f));
}

void Wildebeest::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_}) || body_->busy())
        return;
    audio().stopAllEffects();
    // The voice goes first here, so a handler may already have put its delay on body_ when Tap
    // starts. Tap therefore adds its own motion with run; runAlone would drop that delay and
    // shorten the lock.
    Sound_Call();
    Tap();
}

void Wildebeest::Tap()
{
    farForeleg_->run(repeat(3, swing(3, 0.2f)));
    // The near legs swing by -3 and the far ones by 3, so the two sides move against each other.
    for (Sprite* leg : {nearForeleg_, nearHindLeg_})
        leg->run(repeat(2, swing(-3, 0.2f)));
    farHindLeg_->run(repeat(2, swing(3, 0.2f)));
    mane_->run(repeat(2, swing(-1, 0.3f)));
    tail_->run(repeat(2, rotateTo(-8, 0.25f), swing(3, 0.2f)));
    grin_->run(flash(1));
    // The final 1-second delay adds no motion and only lengthens the time body_ is busy.
    body_->run(sequence(rock(1, -1, 0.3f), rotateTo(0, 0.2f), delay(1)));
    face_->run(repeat(2, rotateTo(-10, 0.15f), rotateTo(0, 0.3f)));
    // The beard is a child of body_, not of face_, so the nod doesn't carry it. Using the face's
    // timing, 2 x (0.15 + 0.3) = 0.9 seconds, keeps the two in step.
    beard_->run(repeat(2, rotateTo(-3, 0.15f), rotateTo(0, 0.3f)));
    // Horns and ears sit on face_, so these swings add to its nod. Front and back pairs get
    // opposite signs and so tilt in opposite directions.
    for (Sprite* part : {frontHorn_, frontEar_})
        part->run(repeat(2, swing(-12, 0.2f)));
    for (Sprite* part : {backHorn_, backEar_})
        part->run(repeat(2, swing(12, 0.2f)));
}

void Wildebeest::AnimalSoundSFX()
{
    voice_.cry();
    // A bare delay used as a timer: it holds body_ busy for 1.8 seconds so that touchBegan turns
    // taps away meanwhile.
    body_->run(delay(1.8f));
}

void Wildebeest::AnimalNameVocal()
{
    voice_.sayName();
    body_->run(delay(2));
}

void Wildebeest::AnimalProperty()
{
    voice_.sayFact();
    body_->run(delay(3));
}

} // namespace pellowen
