// The farm half of the random mode: four animals at a time.
#pragma once

#include "Birds.h"
#include "Scenery.h"

#include <array>

namespace pellowen {

class Phase2 : public Layer {
public:
    static Ref<Phase2> create() { return make<Phase2>(); }
    static Ref<Scene> scene() { return Scene::of(create()); }

    void init() override;
    void touchBegan(Vec2 touch) override;
    void backKeyPressed() override;

    /// The number of the group that is shown, from 1.
    int selectedGroup() const { return selectedGroup_; }

private:
    void addProps();
    void Random_Animal_Selected();

    void keyPadTouch() { setBackKeyEnabled(true); }
    void Set_touch();
    void ScaleMyView_Init();
    void ScaleMyView();
    void BirdRun();
    void Next_Previous_Click();

    void pressNext();
    void pullCarrot();

    PerchedBirds birds_;
    Sprite* backdrop_ = nullptr;
    Sprite* sky_ = nullptr;
    std::array<Tree, 3> trees_;
    Rainbow rainbow_;
    Sprite* carrot_ = nullptr;
    int selectedGroup_ = 0;
    Sprite* btnNext_ = nullptr;
};

} // namespace pellowen
