// The mode selection: the left picture leads to the zoo, the right one to the levels.
#pragma once

#include "Prelude.h"

#include <array>

namespace pellowen {

class Second_Screen : public Layer {
public:
    static Ref<Second_Screen> create() { return make<Second_Screen>(); }
    static Ref<Scene> scene() { return Scene::of(create()); }

    void init() override;
    void touchBegan(Vec2 touch) override;
    void touchEnded(Vec2 touch) override;
    void backKeyPressed() override;

private:
    enum class Target { title, zoo, levels };
    /// Invisible boxes that take the taps for a picture, which is no rectangle.
    using HitShapes = std::array<Sprite*, 4>;

    HitShapes addHitShapes(Vec2 barOffset, Vec2 spotOffset);

    void keyPadTouch() { setBackKeyEnabled(true); }
    void setTouch() { setTouchEnabled(true); }
    void startVocal();
    void lockBackKey();
    void ScaleMyView_Init();
    void ScaleMyView();
    void ReplaceScene();

    void pressBack();
    void chooseMode(Sprite& picture, Target mode);
    void leaveFor(Target target, float after);

    Sprite* leftPicture_ = nullptr;
    Sprite* rightPicture_ = nullptr;
    Sprite* backButton_ = nullptr;
    HitShapes leftHitShapes_{};
    HitShapes rightHitShapes_{};
    Target target_ = Target::title;
};

} // namespace pellowen
