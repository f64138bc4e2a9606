/*
 * Builds the puppet, sets it breathing, and answers a tap with eyebrow and leg motion plus a voice
 * line. touchBegan switches touches off, and Tap does not switch them on again: the three voice
 * methods schedule Set_touch for that. They also run an empty delay on face_, the part that
 * touchBegan asks whether it is busy.
 */
#include "Octopus.h"

namespace pellowen {
namespace {

Action waggle(float degrees)
{
    // The turns are relative and cancel out, so a part ends at the rotation it had: the right
    // eyebrow rests at -20, goes to -26 and comes back, twice.
    return repeat(2, rotateBy(degrees, 0.25f), rotateBy(-degrees, 0.25f));
}

Action wobble(float skew, Vec2 scale)
{
    return together(skewTo(Vec2(skew), 0.3f), scaleTo(scale, 0.3f));
}

} // namespace

void Octopus::init()
{
    addShadow(this, {503, 275}, {.scale = 1.25f});
    whole_ = addGroup(this, {0, 0}, {.anchor = {0.5f, 0}});
    legs_ = addBox(whole_, {630, 490}, {0, 0}, {.anchor = {1, 0}});
    Layer* head = addBox(whole_, {425, 420}, {0, 0}, {.z = 1, .anchor = {0.6f, 0}});

    face_ = addPart(head, "Octopus_Face.png", {489, 486}, {.z = 1});
    addPart(legs_, "Octopus_Leg_1.png", {400, 425}, {.z = 1, .anchor = {1, 0.7f}});
    addPart(legs_, "Octopus_Leg_2.png", {391, 394}, {.z = 1, .anchor = {0.7f, 1}});
    addPart(legs_, "Octopus_Leg_3.png", {487, 369}, {.z = 1, .anchor = {0.5f, 1}});
    addPart(legs_, "Octopus_Leg_6.png", {630, 397}, {.z = 1, .anchor = {0.2f, 0.2f}});
    addPart(legs_, "Octopus_Leg_4.png", {525, 347}, {.z = 1, .anchor = {0, 0.8f}});
    addPart(legs_, "Octopus_Leg_5.png", {640, 418}, {.z = 1, .anchor = {0.35f, 0.7f}});
    addPart(head, "Octopus_Eyeball_White_Left.png", {450, 486}, {.z = 1});
    addPart(head, "Octopus_Eyeball_White_Right.png", {559, 499}, {.z = 1});
    Sprite* leftPupil = addPart(head, "Octopus_Eyeball_Left.png", {450, 486}, {.z = 1});
    Sprite* rightPupil = addPart(head, "Octopus_Eyeball_Right.png", {559, 499}, {.z = 1});
    addPart(head, "Octopus_Mouth.png", {513, 404}, {.z = 1});
    leftEyebrow_ = addPart(head, "Octopus_Eyebrow_Left.png", {436, 592}, {.z = 1, .anchor = {0.75f, 1}});
    rightEyebrow_ = addPart(head, "Octopus_Eyebrow_Right.png", {532, 585}, {.z = 1, .anchor = {0, 0.7f}});
    rightEyebrow_->setRotation(-20);

    for (Sprite* pupil : {leftPupil, rightPupil})
        pupil->run(forever(delay(2.5f), hide(), delay(0.14f), show()));
    whole_->run(breathe({1, 1.03f}, 1));
    scheduleOnce(&Octopus::Set_touch, firstTouchDelay(3, 0.3f));
}

void Octopus::Idel()
{
    // With plain run, whole_ would gain another breathing loop after every tap.
    for (Layer* group : {whole_, legs_})
        group->runAlone(breathe({1, 1.03f}, 1));
}

void Octopus::touchBegan(Vec2 touch)
{
    // whole_ breathes without end and would never be free, so face_, which carries nothing but the
    // voice delays, is asked instead.
    if (!hits(toLocal(touch), {face_}) || face_->busy())
        return;
    audio().stopAllEffects();
    setTouchEnabled(false);
    Tap();
    Sound_Call();
}

void Octopus::Tap()
{
    leftEyebrow_->run(waggle(6));
    rightEyebrow_->run(waggle(-6));
    const Vec2 scale = legs_->scale();
    const Vec2 stretch{-0.03f, 0.03f};
    // From a scale of {1, 1} the targets are {0.97, 1.03}, {1.03, 0.97} and then {1, 1} with no
    // skew. They are absolute, so the rounds do not add up.
    legs_->run(repeat(3, wobble(1.5f, scale + stretch), wobble(1.5f, scale - stretch), wobble(0, scale)));
    scheduleOnce(&Octopus::Idel, 2.6f);
}

void Octopus::AnimalSoundSFX()
{
    voice_.cry();
    face_->run(delay(1.5f));
    // The 4 seconds outlast the delay on face_, here and in the next two methods, so face_ is free
    // when touches return. A voice method without this call would leave the octopus deaf to taps.
    scheduleOnce(&Octopus::Set_touch, 4);
}

void Octopus::AnimalNameVocal()
{
    voice_.sayName();
    face_->run(delay(2));
    scheduleOnce(&Octopus::Set_touch, 4);
}

void Octopus::AnimalProperty()
{
    voice_.sayFact();
    face_->run(delay(3));
    scheduleOnce(&Octopus::Set_touch, 4);
}

} // namespace pellowen
