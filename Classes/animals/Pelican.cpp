/*
 * Animates a puppet whose Idle stays on the schedule all the time; a tap holds it off by running a
 * delay on the layer, which makes busy() true. touchBegan first clears what a cut-off idle may
 * leave behind, then plays Tap, turns touch off and lets Voice speak. The Animal methods, open to
 * Voice as a friend, schedule Set_touch, without which no further tap would arrive.
 */
#include "Pelican.h"

namespace pellowen {
namespace {

constexpr float stepTime = 0.3f;
constexpr float halfStep = stepTime / 2;

} // namespace

void Pelican::init()
{
    addShadow(this, {270, 118}, {.scale = 0.8f});
    trunk_ = addBox(this, {440, 561}, {0, 0}, {.anchor = {0.5f, 0}});
    head_ = addBox(trunk_, {255, 185}, {250, 445}, {.z = 1, .anchor = {0, 0.5f}});

    beak_ = addPart(head_, "Pelican_Peak.png", {0, 95}, {.anchor = {0, 0.57f}});
    addPart(head_, "Pelican_Eyewhite.png", {85, 162});
    addPart(head_, "Pelican_r-eye-w.png", {52, 144});
    addPart(head_, "Pelican_eyeball.png", {86, 160});
    addPart(head_, "Pelican_-Reyeball.png", {55, 142});
    addPart(head_, "Pelican_Eyebrow_l.png", {66, 192});
    addPart(head_, "Pelican_Eyebrow_R.png", {34, 177});
    leftBlink_ = addPart(head_, "Pelican_EB_Left.png", {82, 164}, {.hidden = true});
    rightBlink_ = addPart(head_, "Pelican_EB_Right.png", {53, 144}, {.hidden = true});
    leftLeg_ = addPart(trunk_, "Pelican_l-leg.png", {250, 195}, {.anchor = {0.2f, 0.8f}});
    backWing_ = addPart(trunk_, "Pelican_back-wing.png", {293, 366}, {.anchor = {0.95f, 0.95f}});
    body_ = addPart(trunk_, "Pelican_body.png", {139, 276}, {.anchor = {0.25f, 0.25f}});
    rightLeg_ = addPart(trunk_, "Pelican_R-leg.png", {213, 192}, {.anchor = {0.4f, 0.8f}});
    wing_ = addPart(trunk_, "Pelican_wing.png", {292, 366}, {.anchor = {0.95f, 0.95f}});
    restPositions_.recordTree(trunk_);

    scheduleEvery(&Pelican::Idle, 2 * stepTime);
    scheduleOnce(&Pelican::Set_touch, firstTouchDelay(2.5f, 0));
}

void Pelican::Idle()
{
    voice_.stopCry();
    if (busy())
        return;
    // Idle_EB goes through Idle again, so a true roll still leads to the idle moves, with the
    // blink added after them.
    if (oneInThree())
        return Idle_EB();

    head_->run(sequence(rock(7, -7, stepTime), sineOut(rotateTo(0, stepTime))));
    head_->run(softShift(restPositions_[head_], {2, -2}, stepTime));
    body_->run(softSwing(1, stepTime));
    for (Sprite* wing : {wing_, backWing_})
        wing->run(softSwing(10, stepTime));
    trunk_->run(softPulse({1.005f, 1.01f}, stepTime));
    // About one roll in five plays a gulp of three pictures, 0.1 s each. It ends on the picture
    // that init gave the beak, so nothing has to be restored.
    if (random32() % 5 == 1)
        beak_->run(
            animate({"Pelican_beak_Close.png", "Pelican_beak_Close2.png", "Pelican_Peak.png"}, stepTime / 3));
}

void Pelican::Idle_EB()
{
    Idle();
    for (Sprite* blink : {rightBlink_, leftBlink_})
        blink->run(sequence(delay(halfStep), flash(0.2f)));
}

void Pelican::touchBegan(Vec2 touch)
{
    if (!hits(toLocal(touch), {trunk_}) || busy())
        return;
    // Holds for 2.5 * 0.3 = 0.75 s, longer than the leap of 0.45 s in Tap. Idle comes round every
    // 0.6 s and would otherwise mix into the leap.
    run(delay(2.5f * stepTime));

    // The idle may be in the middle of a blink or a gulp.
    for (Sprite* blink : {leftBlink_, rightBlink_})
        blink->setVisible(false);
    beak_->showPicture("Pelican_Peak.png");
    restPositions_.resetAll();

    Tap();
    setTouchEnabled(false);
    audio().stopAllEffects();
    Sound_Call();
}

void Pelican::Tap()
{
    head_->run(softSwing(-10, stepTime));
    for (Sprite* leg : {leftLeg_, rightLeg_})
        leg->run(softSwing(-20, stepTime));
    // The beat takes 0.15 + 0.1 + 0.15 + 0.15 = 0.55 s and ends at 0 degrees.
    for (Sprite* wing : {wing_, backWing_})
        wing->run(sequence(rotateTo(-10, halfStep), delay(0.1f), sineOut(rotateTo(-20, halfStep)),
                           rotateTo(0, halfStep)));
    body_->run(softSwing(1, stepTime));
    trunk_->run(softPulse({1.005f, 1.01f}, stepTime));
    beak_->run(softPulse({1.2f, 1.1f}, stepTime));
    // Runs together with the pulse above and the swing below: they change position, scale and
    // rotation, so none overwrites another.
    trunk_->run(sineOut(jumpTo(restPositions_[trunk_], 300, 1, 1.5f * stepTime)));
    for (Sprite* blink : {rightBlink_, leftBlink_})
        blink->run(flash(0.2f));
    trunk_->run(swing(-5, stepTime));
}

void Pelican::AnimalSoundSFX()
{
    voice_.cry();
    scheduleOnce(&Pelican::Set_touch, 2);
}

void Pelican::AnimalNameVocal()
{
    voice_.sayName();
    scheduleOnce(&Pelican::Set_touch, 2);
}

// The fact gets 3.5 s before touch returns, where the cry and the name get 2.
void Pelican::AnimalProperty()
{
    voice_.sayFact();
    scheduleOnce(&Pelican::Set_touch, 3.5f);
}

} // namespace pellowen
