// The level mode: one animal and its name on each screen, with arrows that step through the levels.
#pragma once

#include "Birds.h"
#include "Scenery.h"

#include <array>

namespace pellowen {

class Phase1 : public Layer {
public:
    static Ref<Phase1> create() { return make<Phase1>(); }
    static Ref<Scene> scene() { return Scene::of(create()); }

    ~Phase1() override { BeeSoundStop(); }

    void init() override;
    void touchBegan(Vec2 touch) override;
    void backKeyPressed() override;

private:
    void addProps();
    void create_Animal();
    void Animal_Create();

    void keyPadTouch() { setBackKeyEnabled(true); }
    void Set_touch();
    void ScaleMyView_Init();
    void ScaleMyView();
    void StartVocal();
    void AnimalSoundSFX();
    void AnimalNameVocal();
    void BirdRun();
    void BeeSoundStop();
    void view_Redirect();

    void stepLevel(Sprite& arrow, int step);
    void callBee();

    /// The name ignores taps while this runs an action.
    Sprite* backdrop_ = nullptr;
    Sprite* sky_ = nullptr;
    std::array<Tree, 3> trees_;
    Sprite* flower_ = nullptr;
    Rainbow rainbow_;
    Sprite* btnNext_ = nullptr;
    Sprite* btnPrevious_ = nullptr;
    Skeleton* bee_ = nullptr;
    PerchedBirds birds_;
    /// The one of the two labels that shows.
    Node* nameLabel_ = nullptr;
    int soundNumber_ = 0;
    EffectId beeBuzzId_ = 0;
    EffectId voiceId_ = 0;
};

} // namespace pellowen
