/*
 * Runs actions on nodes of a live scene and compares position, scale, rotation, opacity or picture
 * at chosen moments with values worked out by hand. The fixture gives each test a node in the
 * scene and an action that counts its own calls. Time moves only when a test asks for it, by
 * seconds, by a single frame or by one long step, so the results are exact and repeatable.
 */
#include "motion/Actions.h"
#include "motion/Combinators.h"
#include "motion/Easing.h"
#include "scene/Sprite.h"
#include "support/Stage.h"

#include <array>

using namespace engine;

namespace {

class Actions : public Stage {
protected:
    Node* node_ = scene().add(make<Node>());
    int calls_ = 0;
    // It counts through the fixture, so every use of it within one test adds to the same total.
    Action count_ = call([this] { ++calls_; });
};

TEST_F(Actions, WaitForTheRunningSceneAndTakeTheirStartValuesThen)
{
    const Ref<Node> late = make<Node>();
    // The node is outside the scene for 5 s, and neither the clock nor the start value may be
    // taken then. Started at x 50, the move is at 50 + 50 / 2 = 75 after half its time.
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
    // Two hops in 1 s put the top of the first at 0.25 s, where y is the full 40 and x is 30 / 4 =
    // 7.5.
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
    // The short way is 20 degrees up through 360, so a quarter of it gives 355, or -5 as a
    // remainder. The long way would give -95.
    node_->run(rotateTo(10, 1));
    wait(0.25);
    EXPECT_NEAR(std::remainder(node_->rotation(), 360.0f), -5, 1e-3);
}

TEST_F(Actions, LongFramesSkipNoStepAndLoopsDoNotDrift)
{
    // One round lasts 0.05 s, so each step of 0.15 s must fit in three whole rounds: 1000 steps
    // make 3000 calls. The scaling of no length adds no time.
    node_->run(forever(moveBy({7, 0}, 0.013f), count_, moveBy({-7, 0}, 0.037f), scaleTo(2, 0)));
    for (int i = 0; i < 1000; ++i)
        engine_.advance(0.15);
    EXPECT_EQ(calls_, 3000);
    EXPECT_NEAR(node_->position().x, 0, 0.01);

    // A loop without duration takes one round a frame and does not spin: 60 more calls in 1 s.
    node_->runAlone(forever(count_));
    wait(1);
    EXPECT_EQ(calls_, 3060);
}

TEST_F(Actions, CombinationsLastAsLongAsTheirParts)
{
    // Parts run together last as long as the longest, and those in a row add up: three times 0.1 +
    // 0.2 s is 0.9 s. An easing leaves the length as it is.
    const std::vector<std::pair<Action, double>> cases{
        {together(delay(0.2f), delay(0.5f), show()), 0.5},
        {repeat(3, delay(0.1f), together(delay(0.2f), rotateBy(5, 0.1f))), 0.9},
        {atSpeed(2, sequence(delay(0.4f), delay(0.6f))), 0.5},
        {backOut(sequence(delay(0.3f), delay(0.3f))), 0.6},
    };
    for (const auto& [action, seconds] : cases) {
        node_->run(action);
        // One frame before its time the action must still be running, and the next frame must
        // remove it.
        wait(seconds - Engine::frameInterval);
        EXPECT_EQ(node_->actionCount(), 1) << seconds;
        frame();
        EXPECT_EQ(node_->actionCount(), 0) << seconds;
    }
    // Three rounds of 5 degrees.
    EXPECT_EQ(node_->rotation(), 15);
}

TEST_F(Actions, EasingsFollowTheStandardCurves)
{
    const Action move = moveTo({1000, 0}, 1);
    // The same straight path in two parts. The back curves run below 0 and above 1, so the first
    // part must carry on before its start and the second beyond its end.
    const Action halves = sequence(moveTo({500, 0}, 0.5f), moveTo({1000, 0}, 0.5f));
    // Where the node stands at each of these seconds; bounce has one rebound in each of the last three.
    const double seconds[] = {0.1, 0.25, 0.5, 0.8, 0.95};
    const struct {
        const char* name;
        Action action;
        // The curve at each second times 1000: ease-in 2 at 0.25 s gives 0.0625, so 62.5.
        std::array<float, std::size(seconds)> positions;
    } curves[] = {
        {"ease-in 2", easeIn(2, move), {10, 62.5, 250, 640, 902.5}},
        {"ease-in 3", easeIn(3, move), {1, 15.62, 125, 512, 857.37}},
        {"sine out", sineOut(move), {156.43, 382.68, 707.11, 951.06, 996.92}},
        {"back in", backIn(halves), {-14.31, -64.14, -87.7, 294.2, 780.59}},
        {"back out", backOut(halves), {408.83, 817.41, 1087.7, 1046.45, 1003.92}},
        {"back in-out", backInOut(move), {-37.52, -99.68, 500, 1092.56, 1011.18}},
        {"bounce out", bounceOut(move), {75.63, 472.66, 765.62, 940, 984.53}},
        {"elastic out 1", elasticOut(1, move), {595.49, 1000, 1031.25, 998.79, 998.69}},
        {"elastic out 0.3", elasticOut(0.3f, move), {1250, 911.61, 1015.62, 1001.95, 999.31}},
        {"elastic in-out 1", elasticInOut(1, move), {0.6, -15.62, 500, 1006.32, 999.21}},
    };
    for (const auto& [name, action, positions] : curves) {
        SCOPED_TRACE(name);
        // The moves are absolute and take their start from the node, so each curve needs it back
        // at 0.
        node_->setX(0);
        node_->run(action);
        double elapsed = 0;
        for (std::size_t point = 0; point < positions.size(); ++point) {
            wait(seconds[point] - elapsed);
            elapsed = seconds[point];
            EXPECT_NEAR(node_->position().x, positions[point], 0.1) << "at " << elapsed << " s";
        }
        wait(1 - elapsed);
        EXPECT_EQ(node_->position().x, 1000);
    }
}

TEST_F(Actions, ACallBackMayStopAndStartActionsOfItsOwnNode)
{
    const ActionHandle other = node_->run(delay(9));
    node_->stop(other);
    // Stopping an action that is already stopped must do nothing.
    node_->stop(other);
    // The call back clears the node in the middle of a frame, so none of the three counters may
    // still run: not the next step, not the parallel part, not the separate action. The new move
    // takes its first step a frame later, 60 / 60 = 1.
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
    // The fade stands at about 254.98 here, which must be cut to 254 and not rounded up.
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

    // The lost picture keeps its turn, from 0.2 to 0.4 s, but the one before it stays on show.
    sprite->run(animate({"small.png", "lost.png", "large.png"}, 0.2f));
    wait(0.38);
    EXPECT_EQ(sprite->file(), "small.png");
    wait(1);
    EXPECT_EQ(sprite->file(), "large.png");
    EXPECT_EQ(sprite->size(), Vec2(40, 20));
}

} // namespace
