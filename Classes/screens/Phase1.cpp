/*
 * Builds one level from the global P1Which_Level: scenery first, then the name label, then the
 * animal, with timers that later open touch and the back key. An arrow tap changes that global and
 * replaces the scene, so the next level is a fresh Phase1 that reads it again. Running actions
 * double as state: while backdrop_ or nameLabel_ is busy, taps on the name are ignored. addProps
 * must come first, because the later steps run actions on backdrop_.
 */
#include "Phase1.h"

#include "AnimalEntrance.h"
#include "Globals.h"
#include "Layout.h"
#include "LevelRoster.h"
#include "MultiLanguage.h"
#include "ParticleSetup.h"
#include "SceneSwitch.h"
#include "Screen.h"
#include "ScreenShape.h"
#include "Second_Screen.h"
#include "SettingPanel.h"
#include "SoundAction.h"
#include "demoClass.h"
#include "render/TextureCache.h"
#include "scene/BitmapLabel.h"
#include "scene/SystemLabel.h"

#include <utility>

namespace pellowen {

// create_Animal makes its text key from the level number alone, so the build stops if the roster
// and the text table differ in length.
static_assert(namedLevels == levelCount, "the text table names every level");

void Phase1::init()
{
    textureCache().clear();
    Which_Level = 1;
    isLevelScreen = false;
    prtcl_P1 = add(ParticleSetup::create(), 20);
    P1_setting = SettingPanel::addTo(*this, 21);
    reportScreen(*this, "NORV_Phase2");
    demoClass::QUIBPromotion_ShowHomeScreenPopup(false);
    audio().stopAllEffects();

    addProps();
    create_Animal();
    Animal_Create();
    ScaleMyView_Init();
    squeeze(*this, {backdrop_, sky_});

    scheduleEveryFrame(&Phase1::ScaleMyView);
    scheduleOnce(&Phase1::Set_touch, 0.3f);
    scheduleOnce(&Phase1::keyPadTouch, 3);
    if (isFirstTime) {
        isFirstTime = 0;
        scheduleOnce(&Phase1::StartVocal, 0.5f);
        // This pause shows nothing; it keeps backdrop_ busy, so a tap on the name cannot cut off
        // the greeting in the first 2.5 s.
        backdrop_->run(delay(2.5f));
    } else {
        scheduleOnce(&Phase1::AnimalSoundSFX, 0.5f);
        // The cry starts at 0.5 s and the spoken name 0.8 s later, at 1.3 s; name taps are held
        // off until 1.5 s.
        backdrop_->run(delay(1.5f));
    }
}

void Phase1::addProps()
{
    sky_ = addBackdrop(*this, "Common_sky_ipad.png", 1);
    backdrop_ = addBackdrop(*this, "Common_bg_ipad.png", 3);
    addSkyParticles(*this, 2);
    addPart(this, "set_bg_cloud_4-hd copy.png", {493, 729}, {.z = 2});
    addCloud(*this, "claud-1.png", {-150, 520},
             {.pause = 1.2f, .toX = 1400, .seconds = 12.5f, .againFromX = -150}, 2);
    addCloud(*this, "claud-2.png", {-150, 640},
             {.pause = 0.5f, .toX = 1400, .seconds = 15, .againFromX = -150}, 2);
    addCloud(*this, "claud-3.png", {1400, 751},
             {.pause = 0.7f, .toX = -100, .seconds = 20, .againFromX = 1400}, 2);
    rainbow_ = {*this, {978, 506}, 2};
    addFlyingBird(*this, {.from = {900, 502}, .to = {-100, 750}, .seconds = 16, .againFrom = {1100, 600}}, 2);
    addFlyingBird(*this, {.from = {162, 502}, .to = {1100, 750}, .seconds = 22, .againFrom = {-100, 600}}, 2);
    birds_ = {*this, {{162, 502}, {196, 485}, {229, 502}}, 3};
    trees_[0] = {*this, "tree1.png", {54, 340}, {.z = 4, .sway = sway(-2, 2, 0.5f)}};
    trees_[1] = {*this, "tree2.png", {195, 423}, {.z = 4, .sway = sway(-2, 2, 1)}};
    trees_[2] = {*this, "tree3.png", {954, 380}, {.z = 4, .sway = sway(-2, 2, 1.5f)}};
    flower_ = addPart(this, "falawer .png", {890, 170}, {.z = 4});
    addSkeleton(*this, "sun", "Idle", {815, 550}, {.z = 2, .scale = 0.28f});
    btnNext_ = addPart(this, "pre.png", {1100, 300}, {.z = 7});
    btnNext_->setMirrored(true);
    btnPrevious_ = addPart(this, "pre.png", {-40, 300}, {.z = 7});
    // Opacity is also the arrow's switch: touchBegan accepts it only at 255, so at level 1 there
    // is no stepping back.
    if (P1Which_Level == 1)
        btnPrevious_->setOpacity(150);
    bee_ = addSkeleton(*this, "Bee", "idle", {1400, 137}, {.z = 5, .scale = 0.6f});
}

// Makes the name in both fonts and hides one by opacity. Only nameLabel_, the visible one, is
// tested for taps and pulses later.
void Phase1::create_Animal()
{
    logDebug("which level==%d", P1Which_Level);
    const std::string name = QuibMultiLanguageString("Animal" + std::to_string(P1Which_Level));
    Node* nameLabelBitmap = add(make<BitmapLabel>(name, "font.fnt"), 6);
    Node* nameLabelText = add(make<SystemLabel>(name, "Arial Black", 65), 6);
    nameLabelText->setColor({0, 0, 255});
    nameLabel_ = LanguageID == 13 ? nameLabelBitmap : nameLabelText;

    for (Node* label : {nameLabelBitmap, nameLabelText}) {
        label->setPosition(designPoint({284, -83}));
        label->setScale(designScale());
        label->setOpacity(label == nameLabel_ ? 255 : 0);
        label->run(sequence(delay(0.5f), elasticInOut(1, moveTo({284, 93}, 1))));
    }
    backdrop_->run(sequence(delay(0.6f), SoundAction::create("word entry.mp3", 0.5f)));
}

// Level 1 reads row 0. A level outside the roster brings in no animal and keeps its own number as
// soundNumber_. An empty scale in the row stays empty in the options instead of turning into a
// zero.
void Phase1::Animal_Create()
{
    soundNumber_ = P1Which_Level;
    if (P1Which_Level >= 1 && P1Which_Level <= levelCount) {
        const LevelRow& row = levelRoster[P1Which_Level - 1];
        soundNumber_ = row.soundNumber;
        bringInAnimal(*this, row.animal,
                      {.scale = std::optional<Vec2>(row.scale),
                       .position = row.offset,
                       .z = 5,
                       .effect = ActionEffects::EnterFromTop,
                       .seconds = 0.2f});
    }
    backdrop_->run(entrySound(0.2f));
}

void Phase1::Set_touch()
{
    setTouchEnabled(true);
    P1_setting->panelMenu->setEnabled(true);
}

void Phase1::ScaleMyView_Init()
{
    fitBanner(*this);
}

void Phase1::ScaleMyView()
{
    // A level goes back to its full height; the requested one holds from the next level on.
    followBanner(*this, 1.0f);
}

void Phase1::StartVocal()
{
    audio().playEffect("ITS TIME TO LEARN ABOUT ANIMALS.mp3");
}

// Keeps the cry's id so that AnimalNameVocal can cut it off 0.8 s later. The delay on the label
// only makes it busy, which blocks name taps until then.
void Phase1::AnimalSoundSFX()
{
    voiceId_ = audio().playEffect("SFX_Animal_Tap_" + std::to_string(soundNumber_) + ".mp3");
    scheduleOnce(&Phase1::AnimalNameVocal, 0.8f);
    nameLabel_->run(delay(0.8f));
}

void Phase1::AnimalNameVocal()
{
    audio().stopEffect(voiceId_);
    voiceId_ = audio().playEffect("CharacterName" + std::to_string(soundNumber_) + ".mp3");
    nameLabel_->run(sequence(pulse(1.1f, 0.2f), delay(0.2f)));
}

void Phase1::BirdRun()
{
    birds_.startle({{162, 502}, {196, 480}, {229, 502}});
}

// Trades the id for 0 while stopping the loop, so the destructor, coming after the timer, does not
// use a stale id again.
void Phase1::BeeSoundStop()
{
    audio().stopEffect(std::exchange(beeBuzzId_, 0));
}

void Phase1::view_Redirect()
{
    audio().stopAllEffects();
    unscheduleAll();
    SceneSwitch::replace(scene());
}

void Phase1::touchBegan(Vec2 touch)
{
    const Vec2 point = toLocal(touch);
    trees_[0].answer(point);
    // While the birds fly, this tree is not even asked, so it neither rustles nor startles them
    // again.
    if (!birds_.flying() && trees_[1].answer(point, "BIRD TAP.mp3"))
        scheduleOnce(&Phase1::BirdRun, 0);
    trees_[2].answer(point);
    rainbow_.answer(point);

    if (hits(point, {btnNext_})) {
        stepLevel(*btnNext_, +1);
        // Drops what backdrop_ still has waiting: a tap at 0.4 s, for instance, prevents the
        // word's entry sound due at 0.6 s.
        backdrop_->stopActions();
    } else if (hits(point, {btnPrevious_}) && btnPrevious_->opacity() == 255) {
        stepLevel(*btnPrevious_, -1);
    } else if (!nameLabel_->busy() && !backdrop_->busy() && hits(point, {nameLabel_})) {
        audio().stopAllEffects();
        AnimalNameVocal();
    } else if (hits(point, {flower_}) && !bee_->busy()) {
        callBee();
    }
}

void Phase1::backKeyPressed()
{
    setBackKeyEnabled(false);
    audio().stopAllEffects();
    circleFadeTo(Second_Screen::scene(), 1);
}

// Changes the level now, but leaves the scene switch to view_Redirect 0.1 s later. Past either end
// the number wraps: 76 + 1 = 77 becomes 1.
void Phase1::stepLevel(Sprite& arrow, int step)
{
    leavePlayMode(*this, *P1_setting);
    arrow.run(pulse(1.1f, 0.1f));
    P1Which_Level += step;
    logDebug("which level==>%d", P1Which_Level);
    if (P1Which_Level > levelCount)
        P1Which_Level = 1;
    else if (P1Which_Level < 1)
        P1Which_Level = levelCount;
    scheduleOnce(&Phase1::view_Redirect, 0.1f);
}

// Expects an idle bee, since a second call would overwrite the id of a buzz that still loops. The
// visit takes 8.2 s; the flight back starts at 7.2 s and the buzz ends at 7.5 s, during that
// flight.
void Phase1::callBee()
{
    beeBuzzId_ = audio().loopEffect("BEE.mp3");
    scheduleOnce(&Phase1::BeeSoundStop, 7.5f);
    flower_->run(pulse(1.1f, 0.2f));

    // Turning is an instant change of the sign of the x scale; 0.6 matches the scale given in
    // addProps.
    const Action faceLeft = scaleTo({0.6f, 0.6f}, 0);
    const Action faceRight = scaleTo({-0.6f, 0.6f}, 0);
    bee_->run(sequence(moveTo({928, 137}, 1), delay(1.2f), faceRight, delay(2), faceLeft, delay(2), faceRight,
                       delay(1), moveTo({1400, 137}, 1), faceLeft));
    bee_->setAnimation(mainTrack, "idle", Skeleton::Play::once);
    for (const char* animation :
         {"idle_iblink", "left_vew", "right_vew", "speak", "tap", "left_vew", "right_vew", "idle_iblink"})
        bee_->queueAnimation(mainTrack, animation, Skeleton::Play::once);
}

} // namespace pellowen
