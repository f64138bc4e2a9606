// The title screen: animals to tap, the play button, and the switches for music and effects.
#pragma once

#include "TitleFigure.h"

namespace pellowen {

// The methods without parameters or result mostly serve init, either as building steps or as timer
// callbacks.
class Start_Screen : public Layer {
public:
    static Ref<Start_Screen> create() { return make<Start_Screen>(); }
    static Ref<Scene> scene() { return Scene::of(create()); }

    void init() override;
    void touchBegan(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;
    void backKeyPressed() override;

private:
    void loadJson();
    void loadJson_1();
    void loadJson_2();
    void loadJson_3();
    void btn_all();
    void multi_lang();
    // The target is in design coordinates, and after is the pause in seconds before the fall
    // begins.
    Sprite* dropButton(const std::string& file, Vec2 target, float after);
    Sprite* growTree(const std::string& file, Vec2 foot);
    void addWave();

    // Wrapped in a method without parameters, because scheduleOnce is given a member function and
    // has no place for the value.
    void keyPadTouch() { setBackKeyEnabled(true); }
    void setTouch() { setTouchEnabled(true); }
    void startVocal();
    void showPop();
    void Bkg_snd();
    void trees_effect();
    void btn_effect();
    void title_ideal();
    void ScaleMyView();
    void ReplaceScene();

    void holdTouch(float seconds);
    void toggleMusic();
    void toggleEffects();
    void showSoundSwitches();
    void pressPlay();
    // False when no figure was hit, or when those hit were still busy.
    bool tapFigure(Vec2 point);
    void tapTitle();

    // Null until init has built the screen; the touch and timer methods use these pointers without
    // a check.
    Sprite* effectsToggle_ = nullptr;
    Sprite* musicToggle_ = nullptr;
    Sprite* playButton_ = nullptr;
    Sprite* tree1_ = nullptr;
    Sprite* tree2_ = nullptr;
    Sprite* tree3_ = nullptr;
    Sprite* titleBoard_ = nullptr;
    // Default-made figures hold null skeletons until the loadJson methods assign the real ones.
    TitleFigure pig_;
    TitleFigure elephant_;
    TitleFigure cow_;
    TitleFigure babyLion_;
    TitleFigure sheep_;
};

} // namespace pellowen
