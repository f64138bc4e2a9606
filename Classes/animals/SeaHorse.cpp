/*
 * Builds a seahorse that paddles and blinks, and answers a touch by curling its tail in a burst of
 * bubbles. init schedules the idle, the blinking and the first moment touch is accepted. A touch
 * runs Tap, turns touch off and leaves it to the voice methods to turn it on again, after 1.5 to 3
 * seconds. Tap also schedules Idle 1 second ahead, which ends the bubbles and resumes the paddling
 * before the next touch can come.
 */
#include "SeaHorse.h"

namespace pellowen {

void SeaHorse::init()
{
    addShadow(this, {499, 150}, {.scale = 0.5f});
    whole_ = addGroup(this, {}, {.anchor = {0.5f, 0}});
    Layer* trunk = addGroup(whole_, {}, {.anchor = {0.5f, 0}, .size = Vec2{630, 1000}});
    bubbles_ = whole_->add(make<ParticleSystem>("boatBubbles.plist"));
    bubbles_->setPosition({372, 542});
    bubbles_->stop();

    tail_ = addPart(trunk, "SeaHorse_TailAnim1.png", {565, 438}, {.anchor = {0.7f, 0.6f}});
    body_ = addPart(trunk, "SeaHorse_Body.png", {565, 438}, {.anchor = {0.7f, 0.6f}});
    face_ = addPart(trunk, "SeaHorse_Face.png", {616, 562}, {.anchor = {1, 0.5f}});
    fin_ = addPart(trunk, "SeaHorse_Wing.png", {510, 347}, {.anchor = {0, 0.5f}});
    addPart(face_, "SeaHorse_R_EyeWhite.png", {161, 85});
    addPart(face_, "SeaHorse_R_Eye.png", {147, 83});
    rightBlink_ = addPart(face_, "SeaHorse_Eyeblink.png", {154, 85}, {.hidden = true});
    addPart(face_, "SeaHorse_L_EyeWhite.png", {96, 106}, {.z = -1});
    addPart(face_, "SeaHorse_L_Eye.png", {87, 106}, {.z = -1});
    leftBlink_ = addPart(face_, "SeaHorse_Eyeblink.png", {90, 110}, {.z = -1, .hidden = true});

    scheduleOnce(&SeaHorse::Idle, 1.5f);
    scheduleOnce(&SeaHorse::Set_touch, firstTouchDelay(2.3f, 0.3f));
    scheduleOnce(&SeaHorse::Idle_EB, 0);
}

void SeaHorse::Idle()
{
    bubbles_->stop();
    // Adds endless loops with plain run, so earlier ones must be gone first: Tap clears fin_ with
    // stopActions and whole_ with runAlone. Calling Idle twice without that would stack the loops.
    whole_->run(breathe({1.02f, 1.02f}, 0.7f));
    // The targets are absolute and include (510, 347), the place init gives the fin, so a loop cut
    // off halfway doesn't shift the next one.
    fin_->run(forever(together(moveTo({505, 342}, 0.5f), rotateTo(1, 0.4f), scaleTo({1.02f, 1}, 0.5f)),
                      together(moveTo({510, 347}, 0.5f), rotateTo(-2, 0.5f), scaleTo(1, 0.5f))));
}

void SeaHorse::Idle_EB()
{
    for (Sprite* lid : {leftBlink_, rightBlink_})
        lid->run(forever(flash(0.2f), delay(2.5f)));
}

void SeaHorse::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {face_, body_}))
        return;
    audio().stopAllEffects();
    Tap();
    // Must come before Sound_Call, whose voice methods schedule the Set_touch that opens touch
    // again.
    setTouchEnabled(false);
    Sound_Call();
}

void SeaHorse::Tap()
{
    fin_->stopActions();
    SeaHorse_Animation();
    bubbles_->restart();
    face_->run(repeat(2, swing(-10, 0.2f)));
    whole_->runAlone(repeat(2, pulse(0.98f, 0.2f)));
    scheduleOnce(&SeaHorse::Idle, 1);
}

void SeaHorse::SeaHorse_Animation()
{
    // Frame 1 is the picture init gives the tail, so the curl starts from the resting shape.
    tail_->runAlone(animate(frames("SeaHorse_TailAnim%d.png", 1, 8), 0.2f));
}

void SeaHorse::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&SeaHorse::Set_touch, 1.5f);
}

void SeaHorse::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&SeaHorse::Set_touch, 2);
}

void SeaHorse::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&SeaHorse::Set_touch, 3);
}

} // namespace pellowen
