#include "motion/Actions.h"
#include "motion/Combinators.h"
#include "motion/Easing.h"
#include "scene/Sprite.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class Actions : public Stage {
protected:
    Node* node_ = scene().add(make<Node>());
    int calls_ = 0;
    Action count_ = call([this] { ++calls_; });
};

TEST_F(Actions, WaitForTheRunningSceneAndTakeTheirStartValuesThen)
{
    const Ref<Node> late = make<Node>();
    late->run(moveTo({100, 0}, 1));
    wait(5);
    late->setX(50);
    scene().add(late);
    wait(0.5);
    EXPECT_FLOAT_EQ(late->position().x, 75);
    wait(0.5);
    EXPECT_EQ(late->position().x, 100);
    EXPECT_FALSE(late->busy());
}

TEST_F(Actions, RelativeMovesAddUpAndTheLaterAbsoluteOneWins)
{
    node_->run(moveBy({30, 0}, 1));
    node_->run(jumpBy({0, 0}, 40, 2, 1));
    node_->run(scaleTo(3, 1));
    node_->run(scaleTo({-1, 0}, 1));
    wait(0.25);
    EXPECT_NEAR(node_->position().x, 7.5, 1e-3);
    EXPECT_NEAR(node_->position().y, 40, 1e-3);
    wait(0.75);
    EXPECT_NEAR(node_->position().x, 30, 1e-3);
    EXPECT_NEAR(node_->position().y, 0, 1e-3);
    EXPECT_EQ(node_->scale(), Vec2(-1, 0));
}

TEST_F(Actions, RotateToTurnsTheShortWay)
{
    node_->setRotation(350);
    node_->run(rotateTo(10, 1));
    wait(0.25);
    EXPECT_NEAR(std::remainder(node_->rotation(), 360.0f), -5, 1e-3);
}

TEST_F(Actions, LongFramesSkipNoStepAndLoopsDoNotDrift)
{
    node_->run(forever(moveBy({7, 0}, 0.013f), count_, moveBy({-7, 0}, 0.037f), scaleTo(2, 0)));
    for (int i = 0; i < 1000; ++i)
        engine_.advance(0.15);
    EXPECT_EQ(calls_, 3000);
    EXPECT_NEAR(node_->position().x, 0, 0.01);

    node_->runAlone(forever(count_));
    wait(1);
    EXPECT_EQ(calls_, 3060);
}

TEST_F(Actions, CombinationsLastAsLongAsTheirParts)
{
    const std::vector<std::pair<Action, double>> cases{
        {together(delay(0.2f), delay(0.5f), show()), 0.5},
        {repeat(3, delay(0.1f), together(delay(0.2f), rotateBy(5, 0.1f))), 0.9},
        {atSpeed(2, sequence(delay(0.4f), delay(0.6f))), 0.5},
        {backOut(sequence(delay(0.3f), delay(0.3f))), 0.6},
    };
    for (const auto& [action, seconds] : cases) {
        node_->run(action);
        wait(seconds - Engine::frameInterval);
        EXPECT_EQ(node_->actionCount(), 1) << seconds;
        frame();
        EXPECT_EQ(node_->actionCount(), 0) << seconds;
    }
    EXPECT_EQ(node_->rotation(), 15);
}

TEST_F(Actions, EasingsFollowTheStandardCurves)
{
    const Action move = moveTo({1000, 0}, 1);
    const Action halves = sequence(moveTo({500, 0}, 0.5f), moveTo({1000, 0}, 0.5f));
    const std::vector<std::tuple<Action, float, float>> atAQuarterAndAHalf{
        {easeIn(2, move), 62.5, 250},         {sineOut(move), 382.7, 707.1},
        {backIn(halves), -64.1, -87.7},       {backOut(halves), 817.4, 1087.7},
        {backInOut(move), -99.7, 500},        {bounceOut(move), 472.7, 765.6},
        {elasticOut(1, move), 1000, 1031.25}, {elasticInOut(1, move), -15.6, 500},
    };
    for (const auto& [action, quarter, half] : atAQuarterAndAHalf) {
        node_->setX(0);
        node_->run(action);
        wait(0.25);
        EXPECT_NEAR(node_->position().x, quarter, 0.1);
        wait(0.25);
        EXPECT_NEAR(node_->position().x, half, 0.1);
        wait(0.5);
        EXPECT_EQ(node_->position().x, 1000);
    }
}

TEST_F(Actions, ACallBackMayStopAndStartActionsOfItsOwnNode)
{
    const ActionHandle other = node_->run(delay(9));
    node_->stop(other);
    node_->stop(other);
    node_->run(together(sequence(call([&] { node_->runAlone(moveTo({60, 0}, 1)); }), count_), count_));
    node_->run(count_);
    frame();
    EXPECT_EQ(calls_, 0);
    EXPECT_EQ(node_->actionCount(), 1);
    EXPECT_EQ(node_->position().x, 0);
    frame();
    EXPECT_NEAR(node_->position().x, 1, 1e-3);
}

TEST_F(Actions, AFadeReachesItsOpacityOnlyAtItsEnd)
{
    node_->setOpacity(254);
    node_->run(fadeTo(255, 1));
    wait(0.98);
    EXPECT_EQ(node_->opacity(), 254);
    frame();
    EXPECT_EQ(node_->opacity(), 255);
}

TEST_F(Actions, AFrameTakesItsWholePictureButASwapKeepsTheRectangle)
{
    writePicture("small.png", 10, 10, {});
    writePicture("large.png", 40, 20, {});
    Sprite* sprite = scene().add(make<Sprite>("small.png"));
    sprite->showPicture("large.png");
    EXPECT_EQ(sprite->size(), Vec2(10, 10));

    sprite->run(animate({"small.png", "lost.png", "large.png"}, 0.2f));
    wait(0.38);
    EXPECT_EQ(sprite->file(), "small.png");
    wait(1);
    EXPECT_EQ(sprite->file(), "large.png");
    EXPECT_EQ(sprite->size(), Vec2(40, 20));
}

} // namespace
