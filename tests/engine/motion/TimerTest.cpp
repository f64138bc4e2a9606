#include "platform/FrameQueue.h"
#include "support/Stage.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

struct Clock : Node {
    void tick() { ++ticks; }
    void tickAgainSoon()
    {
        ++ticks;
        scheduleOnce(&Clock::tickAgainSoon, 0);
    }
    void stopAll() { unscheduleAll(); }

    int ticks = 0;
};

/// Adds up the time that the frames give the tree.
struct Stopwatch : Node {
    void update(float seconds) override { counted += seconds; }

    double counted = 0;
};

class Timers : public Stage {
protected:
    int ticksAfter(double seconds)
    {
        wait(seconds);
        return clock_->ticks;
    }

    Clock* clock_ = scene().add(make<Clock>());
};

TEST_F(Timers, ARepeatCountGivesThatManyRunsAfterTheFirst)
{
    clock_->schedule(&Clock::tick, {.firstDelay = 1, .interval = 0.2f, .repeats = 3});
    EXPECT_EQ(ticksAfter(0.98), 0);
    EXPECT_EQ(ticksAfter(0.02), 1);
    EXPECT_EQ(ticksAfter(0.4), 3);
    EXPECT_EQ(ticksAfter(5), 4);
}

TEST_F(Timers, APendingTimerKeepsItsDueTimeAndTakesTheNewInterval)
{
    clock_->scheduleEvery(&Clock::tick, 1);
    wait(0.5);
    clock_->scheduleEvery(&Clock::tick, 2);
    EXPECT_EQ(ticksAfter(0.5), 1);
    EXPECT_EQ(ticksAfter(1.9), 1);
    EXPECT_EQ(ticksAfter(0.1), 2);
    clock_->reschedule(&Clock::tick, 3);
    EXPECT_EQ(ticksAfter(2.9), 2);
    EXPECT_EQ(ticksAfter(10), 3);
}

TEST_F(Timers, NoneFiresInTheFrameThatSetItOrAfterACallBackRemovedIt)
{
    postToFrameLoop([&] { clock_->scheduleOnce(&Clock::tickAgainSoon, 0); });
    EXPECT_EQ(ticksAfter(Engine::frameInterval), 0);
    EXPECT_EQ(ticksAfter(1), 60);

    clock_->unscheduleAll();
    clock_->scheduleOnce(&Clock::stopAll, 1);
    clock_->scheduleOnce(&Clock::tick, 1);
    EXPECT_EQ(ticksAfter(2), 60);
}

TEST_F(Timers, AStallOrAPauseCountsAsOneShortFrame)
{
    clock_->scheduleOnce(&Clock::tick, 0.1f);
    engine_.advance(30);
    engine_.advance(std::nan(""));
    sceneManager().pause();
    EXPECT_EQ(ticksAfter(1), 0);
    sceneManager().resume();
    EXPECT_EQ(ticksAfter(0.07), 1);
}

TEST_F(Timers, AFrameCountsInFullUpToAFifthOfASecondAndAsOneShortFrameBeyond)
{
    const double shortFrame = Engine::frameInterval;
    const double infinity = std::numeric_limits<double>::infinity();
    const std::pair<double, double> counts[] = {
        {0, 0},
        {0.1, 0.1},
        {0.2, 0.2},
        {std::nextafter(0.2, 1.0), shortFrame},
        {0.25, shortFrame},
        {1, shortFrame},
        {infinity, shortFrame},
        {-0.01, shortFrame},
        {-infinity, shortFrame},
    };
    auto* stopwatch = scene().add(make<Stopwatch>());
    for (const auto& [length, counted] : counts) {
        stopwatch->counted = 0;
        engine_.advance(length);
        EXPECT_NEAR(stopwatch->counted, counted, 1e-6) << "a frame of " << length << " s";
    }
}

} // namespace
