/*
 * Builds the title screen, brings its parts in on a staggered timetable and answers taps. init
 * creates the sprites and figures first, since the timers it then sets reach them through the
 * stored pointers. touchBegan tries the switches, the play button and the animals in turn, and the
 * title separately. Pressing play locks the input and, half a second later, swaps in
 * Second_Screen.
 */
#include "Start_Screen.h"

#include "Globals.h"
#include "Layout.h"
#include "Screen.h"
#include "ScreenShape.h"
#include "Second_Screen.h"
#include "demoClass.h"
#include "render/TextureCache.h"

namespace pellowen {

namespace {

constexpr Vec2 titlePosition{513, 616};
constexpr const char* spokenTitle = "PELLOWEN.mp3";

Action squashAndJump()
{
    return sequence(backOut(scaleTo({1, 0.5f}, 0.5f)), backIn(scaleTo(1, 0.5f)), jumpBy({0, 0}, 30, 1, 1));
}

} // namespace

void Start_Screen::init()
{
    logDebug("LanguageID => %d", LanguageID);
    logDebug(isMainScreen ? "isMainScreen true " : "isMainScreen false");
    isLevelScreen = false;
    isMainScreen = true;
    Which_Level = 0;
    P1Which_Level = 1;

    loadJson();
    loadJson_1();
    loadJson_2();
    loadJson_3();
    reportScreen(*this, "VOKRA_Start_Screen");

    Sprite* backBackdrop = addBackdrop(*this, "Start_bg1ipad.png");
    addSkyParticles(*this, 2);
    Sprite* frontBackdrop = addBackdrop(*this, "Start_bg2ipad.png", 1);
    btn_all();
    multi_lang();
    tree1_ = growTree("Start_Tree1.png", {999, 381});
    tree2_ = growTree("Start_Tree2.png", {-50, 338});
    tree3_ = growTree("Start_Tree3.png", {61, 427});
    addWave();
    // Has to follow btn_all, which creates both switches with the picture for "on", whatever the
    // flags say.
    showSoundSwitches();
    if (!isEffect_SoundOn)
        audio().setEffectsVolume(0);
    squeeze(*this, {backBackdrop, frontBackdrop});

    scheduleEveryFrame(&Start_Screen::ScaleMyView);
    scheduleOnce(&Start_Screen::showPop, 0.3f);
    scheduleOnce(&Start_Screen::Bkg_snd, 0.4f);
    scheduleOnce(&Start_Screen::startVocal, 1);
    // Touch and swaying start at 2 seconds, when the trees are fully grown and the play and music
    // buttons have landed. The back key follows a second later.
    scheduleOnce(&Start_Screen::setTouch, 2);
    scheduleOnce(&Start_Screen::trees_effect, 2);
    scheduleOnce(&Start_Screen::btn_effect, 2);
    scheduleOnce(&Start_Screen::keyPadTouch, 3);
}

void Start_Screen::loadJson()
{
    Skeleton* sun = addSkeleton(*this, "sun", "Idle", {124, 528}, {.scale = 0.4f, .mirrored = true});
    sun->setSlotsToSetupPose();
    sun->setTimeScale(titleTimeScale);
    pig_ = {*this, "Pig", "Idle_EB", {722, 283}, {.z = 2, .scale = 0.25f}, {9, 16}};
}

void Start_Screen::loadJson_1()
{
    elephant_ = {*this, "Elephant", "Idle_EB", {908, 101}, {.z = 2, .scale = 0.5f}, {6, 8}};
}

void Start_Screen::loadJson_2()
{
    babyLion_ = {*this,   "Baby Lion", "Idle_EB", {209, 55}, {.z = 3, .scale = 0.35f, .mirrored = true},
                 {11, 13}};
}

void Start_Screen::loadJson_3()
{
    cow_ = {*this, "Cow_1", "Idle_new", {251, 236}, {.z = 2, .scale = 0.25f, .mirrored = true}, {11, 17}};
    sheep_ = {*this, "sheep", "Idle_EB", {395, 379}, {.z = 2, .scale = 0.17f, .mirrored = true}, {31, 8}};
}

void Start_Screen::btn_all()
{
    playButton_ = dropButton("Start_play.png", {500, 171}, 0.5f);
    musicToggle_ = dropButton("Start_soundon.png", {461, 57}, 0.8f);
    // Each shadow reaches full size just as its button starts to fall: after 0.5 seconds for play
    // and 0.8 for music.
    addPart(this, "Start_Playshadow.png", {502, 258}, {.z = 2, .scale = {0, 0}})->run(scaleTo(1, 0.5f));
    addPart(this, "Start_Shop-sound-shadow.png", {461, 112}, {.z = 2, .scale = {0, 0}})
        ->run(scaleTo(1, 0.8f));

    effectsToggle_ = addPart(this, "Setting_4_1.png", {507, 261}, {.z = 5, .scale = {0, 0}});
    effectsToggle_->run(sequence(delay(1.5f), together(scaleTo(1, 0.8f), backOut(moveTo({875, 723}, 0.8f)))));
}

Sprite* Start_Screen::dropButton(const std::string& file, Vec2 target, float after)
{
    Sprite* button = addPart(this, file, {target.x, 1000}, {.z = 5, .anchor = {0.5f, 0}});
    // The fall takes 0.1 seconds, the rest 0.1 and the wobble 0.4. The play button, released at
    // 0.5, is therefore still at 1.1, well before btn_effect makes it sway at 2.
    button->run(sequence(delay(after), moveTo(designPoint(target), 0.1f), delay(0.1f),
                         repeat(3, rotateTo(-5, 0.05f), rotateTo(5, 0.05f)), rotateTo(-5, 0.05f),
                         rotateTo(0, 0.05f)));
    return button;
}

void Start_Screen::multi_lang()
{
    titleBoard_ = addPart(this, "Title_back.png", {titlePosition.x, 1500}, {.z = 20});
    // The lettering consists of children of the board, so the actions that move, turn or scale the
    // board carry it along.
    addPart(titleBoard_, "Title_Animal.png", {267, 199});
    addPart(titleBoard_, "Title_Sound.png", {272, 119});
    addPart(titleBoard_, "Title_Hobrish.png", {264, 47});
    titleBoard_->run(sequence(delay(1.5f), backOut(moveTo(titlePosition, 0.7f))));
    scheduleEvery(&Start_Screen::title_ideal, 2);
}

Sprite* Start_Screen::growTree(const std::string& file, Vec2 foot)
{
    // With the anchor in the middle of the lower edge, the foot stays in place while the tree
    // grows and later sways.
    Sprite* tree = addPart(this, file, foot, {.z = 2, .anchor = {0.5f, 0}, .scale = {0, 0}});
    tree->run(scaleTo(1, 2));
    return tree;
}

void Start_Screen::addWave()
{
    Sprite* wave = addPart(this, "Start_WAVE.png", {1012, 650});
    addPart(wave, "Start_Musicnote1.png", {682, 96});
    addPart(wave, "Start_Musicnote2.png", {979, 127});
    addPart(wave, "Start_Musicnote3.png", {1363, 183});
    addPart(wave, "Start_Musicnote4.png", {268, 123});
    // One round takes 20 seconds: x goes from 1012 to -188 and back, and the notes travel along as
    // children.
    wave->run(forever(moveBy({-1200, 0}, 10), moveBy({1200, 0}, 10)));
}

void Start_Screen::startVocal()
{
    demoClass::QUIBPromotion_ShowMoreButton();
    audio().playEffect(spokenTitle);
}

void Start_Screen::showPop()
{
    demoClass::QUIBPromotion_ShowHomeScreenPopup(true);
}

void Start_Screen::Bkg_snd()
{
    restartMusic("MAIN SCREEN.mp3");
}

void Start_Screen::trees_effect()
{
    tree1_->run(sway(-2, 2));
    tree2_->run(sway(2, 2));
    tree3_->run(sway(-2, 2));
}

void Start_Screen::btn_effect()
{
    playButton_->run(sway(-2, 2));
    musicToggle_->run(sway(2, 2));
    effectsToggle_->run(sway(-2, 1));
}

void Start_Screen::title_ideal()
{
    titleBoard_->run(sequence(delay(2), repeat(2, pulse(0.9f, 0.2f)), delay(0.2f), jumpBy({0, 0}, 10, 3, 1),
                              rotateTo(-5, 1), rotateTo(5, 1), rotateTo(0, 1)));
}

void Start_Screen::ScaleMyView()
{
    followBanner(*this);
}

void Start_Screen::ReplaceScene()
{
    // Clearing and silencing come before Second_Screen::scene() is called, so nothing that call
    // sets up is dropped with the old screen's things.
    textureCache().clear();
    audio().stopAllEffects();
    circleFadeTo(Second_Screen::scene(), 1);
}

void Start_Screen::touchBegan(Vec2 touch)
{
    if (isMultiLanguagePopupOpen)
        return;
    const Vec2 point = toLocal(touch);
    // One tap works at most one link of this chain; where shapes overlap, the earlier link wins.
    if (hits(point, {musicToggle_}))
        toggleMusic();
    else if (hits(point, {effectsToggle_}))
        toggleEffects();
    else if (hits(point, {playButton_}))
        pressPlay();
    else
        tapFigure(point);

    // Outside the chain, so the board can answer a tap that an animal took as well. An opacity
    // below 255 means that the show started by tapTitle is still running.
    if (hits(point, {titleBoard_}) && titleBoard_->opacity() == 255)
        tapTitle();
}

void Start_Screen::touchEnded(Vec2 touch)
{
    const Vec2 point = toLocal(touch);
    logDebug("ccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
}

void Start_Screen::backKeyPressed()
{
    audio().stopAllEffects();
    if (!isMultiLanguagePopupOpen)
        demoClass::getInstance();
}

void Start_Screen::holdTouch(float seconds)
{
    setTouchEnabled(false);
    scheduleOnce(&Start_Screen::setTouch, seconds);
}

void Start_Screen::toggleMusic()
{
    // As long as squashAndJump runs (0.5 + 0.5 + 1), so that a second tap cannot start another one
    // on top of it.
    holdTouch(2);
    musicToggle_->run(squashAndJump());
    audio().playEffect(buttonClick);
    isBackground_SoundOn = !isBackground_SoundOn;
    audio().setMusicVolume(isBackground_SoundOn ? 1 : 0);
    showSoundSwitches();
}

void Start_Screen::toggleEffects()
{
    holdTouch(1);
    effectsToggle_->run(popFrom(0));
    audio().playEffect(buttonClick);
    isEffect_SoundOn = !isEffect_SoundOn;
    audio().setEffectsVolume(isEffect_SoundOn ? 1 : 0);
    showSoundSwitches();
}

void Start_Screen::showSoundSwitches()
{
    musicToggle_->showPicture(isBackground_SoundOn ? "Start_soundon.png" : "Start_soundoff.png");
    effectsToggle_->showPicture(isEffect_SoundOn ? "Setting_4_1.png" : "Setting_4_2.png");
}

void Start_Screen::pressPlay()
{
    demoClass::QUIBPromotion_HideMoreButton();
    celebrateChoice(*this, *playButton_);
    playButton_->run(squashAndJump());
    // Keeps a second press from scheduling ReplaceScene again during the half second before it
    // runs.
    lockInput(*this);
    demoClass::QUIBPromotion_HideMoreButton();
    scheduleOnce(&Start_Screen::ReplaceScene, 0.5f);
}

bool Start_Screen::tapFigure(Vec2 point)
{
    // The first figure to take the tap ends the search. A busy figure answers false, so the tap
    // passes on to the next one under the same point. The numbers are the seconds a figure stays
    // busy, 5 for the baby lion.
    return pig_.answer(point, "Tap_EB", 2) || cow_.answer(point, "Speak", 3) ||
           babyLion_.answer(point, "Tap", 5) || elephant_.answer(point, "dance", 2);
}

void Start_Screen::tapTitle()
{
    audio().playEffect(spokenTitle);
    // This may cut off the entrance or an idle round at any point. The position is therefore set
    // outright, and the moves by -50 and +50 then cancel out; without the reset, a tap during a
    // jump would leave the board displaced.
    titleBoard_->stopActions();
    titleBoard_->setOpacity(busyOpacity);
    titleBoard_->setPosition(designPoint(titlePosition));
    // The board takes taps again after at most 1.5 seconds: 0.5 to shrink, then up to 1 for the
    // fade, which outlasts the growing beside it.
    titleBoard_->run(sequence(together(scaleTo(0, 0.5f), moveBy({-50, -50}, 0.5f)),
                              together(scaleTo(1, 0.5f), moveBy({50, 50}, 0.5f), fadeTo(255, 1))));
}

} // namespace pellowen
