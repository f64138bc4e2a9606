/*
 * Checks how nodes are placed, how touches and the back key reach layers and menus, and how one
 * scene gives way to another. Listener layers record the input they get, so a test can tell what
 * arrived and what was held back. A scene passed to replace() takes over at a later frame, so
 * tests call frame() or wait() before relying on it.
 */
#include "motion/Actions.h"
#include "scene/Menu.h"
#include "scene/Transition.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Listener : Layer {
    void init() override
    {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    void touchBegan(Vec2 touch) override { touches.push_back(touch); }
    void backKeyPressed() override { ++backKeys; }

    std::vector<Vec2> touches;
    int backKeys = 0;
};

void expectBox(const Rect& box, Vec2 origin, Vec2 size)
{
    // Rotation goes through floating-point sines and cosines, so exact equality would be too
    // strict.
    for (const int axis : {0, 1}) {
        EXPECT_NEAR(box.origin[axis], origin[axis], 1e-3);
        EXPECT_NEAR(box.size[axis], size[axis], 1e-3);
    }
}

using Scenes = Stage;

TEST_F(Scenes, ANodeIsPlacedByItsAnchorAndALayerByItsCorner)
{
    Node* node = scene().add(make<Node>());
    Node* layer = scene().add(make<ColorLayer>(Vec2{}, black, 0));
    for (Node* each : {node, layer}) {
        each->setSize({100, 40});
        each->setPosition({200, 300});
        each->setAnchor({0, 1});
        each->setScale({2, 1});
        each->setRotation(90);
    }
    // Scaled, the node is 200 by 40 and hangs from its top left corner at (200, 300). A clockwise
    // quarter turn about that point swings it down to x 160 to 200, y 100 to 300. The layer's
    // position sets its lower left corner instead, so its anchor, still the pivot, sits 40 higher.
    expectBox(node->box(), {160, 100}, {40, 200});
    expectBox(layer->box(), {160, 140}, {40, 200});
    EXPECT_NEAR(node->toLocal({200, 100}).x, 100, 1e-3);

    node->setRotation(0);
    node->setSkew({45, 0});
    // Skew comes before scale: the 45 degrees push the lower edge 40 to the left, which the scale
    // of 2 doubles to 80. The box so starts at 120 and is 200 + 80 wide.
    expectBox(node->box(), {120, 260}, {280, 40});

    // A scale of zero can't be inverted, so toLocal() must still give a point outside the bounds,
    // or a vanished node could be hit.
    node->setScale(0);
    EXPECT_FALSE(node->box().contains({200, 300}));
    EXPECT_FALSE(node->bounds().contains(node->toLocal({200, 300})));
}

TEST_F(Scenes, EveryFingerReachesEveryEnabledLayerInScreenUnits)
{
    Listener* first = scene().add(make<Listener>());
    Listener* second = first->add(make<Listener>());
    Listener* deaf = scene().add(make<Listener>());
    deaf->setTouchEnabled(false);
    engine_.setSurfaceSize(2048, 384);
    engine_.touch(TouchPhase::began, 1, {0, 0});
    engine_.touch(TouchPhase::began, 2, {512, 384});
    frame();
    // The surface counts pixels from its top left, the scene 1024 by 768 units from the bottom
    // left. Pixel (512, 384) is a quarter across and at the bottom edge, hence (256, 0).
    EXPECT_THAT(first->touches, ElementsAre(Vec2(0, 768), Vec2(256, 0)));
    EXPECT_EQ(second->touches, first->touches);
    EXPECT_TRUE(deaf->touches.empty());
}

TEST_F(Scenes, AMenuKeepsItsFingerAndActsWhenItLiftsOnAnItem)
{
    writePicture("button.png", 100, 100, {});
    Listener* below = scene().add(make<Listener>());
    int presses = 0;
    Menu* menu = scene().add(make<Menu>());
    menu->add(make<MenuItem>("button.png", 1, [&](MenuItem&) { ++presses; }))->setPosition({50, 50});

    touch(TouchPhase::began, {50, 50});
    // Neither lifting off the item nor a cancelled touch may press it, and a new touch alone
    // doesn't either.
    touch(TouchPhase::ended, {500, 500});
    touch(TouchPhase::began, {50, 50});
    touch(TouchPhase::cancelled, {50, 50});
    touch(TouchPhase::began, {50, 50});
    EXPECT_EQ(presses, 0);
    touch(TouchPhase::ended, {60, 60});
    EXPECT_EQ(presses, 1);
    // The menu took all three touches, even the one that ended far from it. Once disabled, it lets
    // the next one through to the layer below.
    EXPECT_TRUE(below->touches.empty());

    menu->setEnabled(false);
    touch(TouchPhase::began, {50, 50});
    touch(TouchPhase::ended, {50, 50});
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(below->touches.size(), 1);
}

TEST_F(Scenes, ATransitionRunsBothScenesWithoutInputThenReleasesTheOldOne)
{
    const auto old = make<Listener>();
    const auto next = make<Listener>();
    scene().add(old);
    // The test holds the old layer but only watches its scene, so the scene can expire while the
    // layer is still there to be checked.
    const std::weak_ptr<Node> oldScene = scene().weak_from_this();
    sceneManager().replace(make<FadeTransition>(1.0f, Scene::of(next)));
    frame();
    for (const auto& layer : {old, next})
        layer->run(moveBy({10, 0}, 0.2f));
    // Sent while the fade runs: this input must be dropped, not saved up for the new scene, as the
    // sum of zero after the fade shows.
    engine_.backKey();
    touch(TouchPhase::began, {1, 1});
    wait(1.1);
    for (const auto& layer : {old, next}) {
        EXPECT_EQ(layer->position().x, 10);
        EXPECT_EQ(layer->touches.size() + layer->backKeys, 0);
    }
    EXPECT_TRUE(oldScene.expired());
    EXPECT_EQ(next->parent(), &scene());
    engine_.backKey();
    frame();
    EXPECT_EQ(next->backKeys, 1);
}

TEST_F(Scenes, OnlyWhatWontStayOnTheScreenIsLeaving)
{
    const auto first = make<Layer>();
    const auto second = make<Layer>();
    const auto third = make<Layer>();
    scene().add(first);
    const auto leaving = [&] {
        std::vector<bool> each;
        for (const auto& layer : {first, second, third})
            each.push_back(sceneManager().leaving(*layer));
        return each;
    };
    EXPECT_THAT(leaving(), ElementsAre(false, false, false));

    sceneManager().replace(Scene::of(second));
    // The replacement is only pending here, yet the first layer already counts as leaving. Layers
    // that aren't on the screen, before or after their turn, don't.
    EXPECT_THAT(leaving(), ElementsAre(true, false, false));
    frame();
    sceneManager().replace(make<FadeTransition>(1.0f, Scene::of(third)));
    frame();
    EXPECT_THAT(leaving(), ElementsAre(false, true, false));
    wait(1.1);
    EXPECT_THAT(leaving(), ElementsAre(false, false, false));
}

TEST_F(Scenes, ATransitionThatIsReplacedNeverHandsOver)
{
    const auto last = make<Scene>();
    sceneManager().replace(make<FadeTransition>(1.0f, make<Scene>()));
    // Stops just short of the first fade's end. The long wait below would give it time to hand
    // over to its own scene if it were still running.
    wait(0.9);
    sceneManager().replace(make<FadeTransition>(1.0f, last));
    wait(3);
    EXPECT_EQ(&scene(), last.get());
}

} // namespace
