/*
 * Keeps the grasshopper swaying with endless loops and replaces them for the length of a leap.
 * init schedules Idle and the blink; a tap on the body or face runs Tap, whose runAlone calls
 * clear the sway loops, and Idle starts them again 1.9 s later. Touch is turned off on a hit and
 * returns after 1.2 s, unless the voice picks the fact, which moves that to 3.5 s.
 */
#include "GrassHopper.h"

namespace pellowen {
namespace {

// One period for the breathing, wing, antennae and tail keeps them in step.
constexpr float swayTime = 0.7f;

Action flap(float degrees)
{
    return repeat(3, swing(degrees, 0.2f));
}

} // namespace

void GrassHopper::init()
{
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});
    addShadow(this, {526, 229}, {.z = -1});

    leg1_ = addPart(trunk, "Grasshoper_Hand_1.png", {415, 350}, {.anchor = {1, 1}});
    tail_ = addPart(trunk, "Grasshoper_Tail.png", {641, 329}, {.anchor = {0, 0.2f}});
    leg5_ = addPart(trunk, "Grasshoper_Hand_5.png", {614, 319}, {.anchor = {0.8f, 0.5f}});
    leg3_ = addPart(trunk, "Grasshoper_Hand_3.png", {507, 310}, {.anchor = {1, 1}});
    body_ = addPart(trunk, "Grasshoper_Body.png", {484, 334}, {.anchor = {0.3f, 0.6f}});
    wing_ = addPart(trunk, "Grasshoper_Wing.png", {539, 352}, {.anchor = {0.5f, 0.7f}});
    addPart(trunk, "GrassHopper_BodyLower.png", {531, 328});
    leg2_ = addPart(trunk, "Grasshoper_Hand_2.png", {468, 307}, {.anchor = {1, 1}});
    leg6_ = addPart(trunk, "Grasshoper_Hand_6.png", {509, 305}, {.anchor = {0, 0.5f}});
    leg4_ = addPart(trunk, "Grasshoper_Hand_4.png", {472, 299}, {.anchor = {0, 0.8f}});
    // The eyes, eyelids, antennae and mouth are children of the face, so their positions are in
    // its own coordinates and they move with it.
    face_ = addPart(trunk, "Grasshoper_Face.png", {504, 337}, {.anchor = {1, 0.3f}});
    addPart(face_, "GrassHopper_White_Part_L.png", {24, 102});
    addPart(face_, "GrassHopper_White_Part_R.png", {116, 103});
    addPart(face_, "Grasshoper_L_Eye_Ball.png", {26, 87});
    addPart(face_, "Grasshoper_R_Eye_Ball.png", {123, 90});
    leftBlink_ = addPart(face_, "Grasshoper_Eyeblink_Left.png", {25, 104}, {.hidden = true});
    rightBlink_ = addPart(face_, "GrasshoperEyeblink_Right.png", {117, 102}, {.hidden = true});
    antenna1_ = addPart(face_, "Grasshoper_hair_1.png", {52, 144}, {.z = -1, .anchor = {0, 0}});
    antenna2_ = addPart(face_, "Grasshoper_hair_2.png", {123, 122}, {.z = -1, .anchor = {0, 0}});
    addPart(face_, "Grasshoper_Mouth.png", {58, 38});

    scheduleOnce(&GrassHopper::Set_touch, firstTouchDelay(3, 0));
    scheduleOnce(&GrassHopper::Idle, 0);
    scheduleOnce(&GrassHopper::Idle_EB, 0);
}

void GrassHopper::Idle()
{
    whole_->run(breathe({1.02f, 1.02f}, swayTime));
    wing_->run(forever(swing(5, swayTime)));
    for (Sprite* antenna : {antenna1_, antenna2_})
        antenna->run(forever(swing(-3, swayTime)));
    tail_->run(forever(swing(10, swayTime)));
}

void GrassHopper::Idle_EB()
{
    // Both lids get the same loop at the same moment, so they close together. Tap leaves them
    // alone, so blinking goes on through a leap.
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->run(forever(flash(0.2f), delay(1.5f)));
}

void GrassHopper::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {body_, face_}))
        return;
    audio().stopAllEffects();
    Tap();
    setTouchEnabled(false);
    // Has to be scheduled before Sound_Call, because AnimalProperty may reschedule this same
    // callback to a later time.
    scheduleOnce(&GrassHopper::Set_touch, 1.2f);
    Sound_Call();
}

void GrassHopper::Tap()
{
    whole_->runAlone(jumpTo({0, 0}, 250, 1, 0.9f));
    // The legs have no idle loop to clear, so plain run will do. Legs 3 and 4 swing against the
    // other four.
    for (Sprite* leg : {leg1_, leg2_, leg5_, leg6_})
        leg->run(flap(20));
    for (Sprite* leg : {leg3_, leg4_})
        leg->run(flap(-20));
    wing_->runAlone(flap(-30));
    for (Sprite* part : {tail_, antenna1_, antenna2_})
        part->runAlone(flap(-20));
    scheduleOnce(&GrassHopper::Idle, 1.9f);
}

void GrassHopper::AnimalProperty()
{
    voice_.sayFact();
    // The fact gets a longer pause, so the 1.2 s timer from touchBegan is replaced rather than
    // joined by a second one.
    reschedule(&GrassHopper::Set_touch, 3.5f);
}

} // namespace pellowen
