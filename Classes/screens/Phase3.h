// The zoo half of the random mode: three animals at a time.
#pragma once

#include "Birds.h"
#include "Scenery.h"

#include <array>

namespace pellowen {

class Phase3 : public Layer {
public:
    static Ref<Phase3> create() { return make<Phase3>(); }
    static Ref<Scene> scene() { return Scene::of(create()); }

    void init() override;
    void touchBegan(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;
    void backKeyPressed() override;

    /// The number of the group that is shown, from 1.
    int selectedCharacter() const { return selectedCharacter_; }

private:
    void addProps();
    void generatePattern();

    void keyPadTouch() { setBackKeyEnabled(true); }
    void setTouchOn();
    void ScaleMyView_Init();
    void ScaleMyView();
    void startVocal();
    void BirdRun();
    void nextAnimal();

    void pressNext();
    bool tapTree(Vec2 point);

    Sprite* sky_ = nullptr;
    Sprite* zooFront_ = nullptr;
    Sprite* zooBack_ = nullptr;
    std::array<Tree, 4> trees_;
    Rainbow rainbow_;
    PerchedBirds birds_;
    int selectedCharacter_ = 0;
    Sprite* btnNext_ = nullptr;
};

} // namespace pellowen
