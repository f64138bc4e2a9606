/*
 * Checks when node timers fire, in game time and against actions started on the same frames. Each
 * test puts a counting node into the Stage's scene, moves time on with wait, frame or
 * engine_.advance, and then reads the counters. Counts build up over a test, since the waits
 * follow one another on the same node.
 */
#include "motion/Actions.h"
#include "motion/Combinators.h"
#include "platform/FrameQueue.h"
#include "scene/Layer.h"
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
        // Sets itself again from inside its own callback. With a delay of 0 the new run falls in
        // the next frame, so ticks grows by one a frame instead of looping without end in one.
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

/// Starts timers and actions side by side, each pair with the same time.
struct Pad : Layer {
    // Starts hidden, so that being visible proves that show() in start() has run.
    Pad() { setVisible(false); }
    void touchBegan(Vec2 /*touch*/) override { start(); }
    void start()
    {
        started = true;
        run(sequence(show(), delay(0.5f), hide(), call([this] { ++actionsEnded; })));
        scheduleOnce(&Pad::ring, 0.5f);
        run(forever(delay(0.25f), call([this] { ++loops; })));
        scheduleEvery(&Pad::beat, 0.25f);
        scheduleOnce(&Pad::ringAtOnce, 0);
        scheduleEveryFrame(&Pad::tick);
    }
    void ring() { ++rings; }
    void beat() { ++beats; }
    void ringAtOnce() { ++ringsAtOnce; }
    void tick() { ++ticks; }

    bool started = false;
    int actionsEnded = 0, rings = 0, loops = 0, beats = 0, ringsAtOnce = 0, ticks = 0;
};

class Timers : public Stage {
protected:
    // Waits first and then reads, so successive calls give running totals, not the ticks of each
    // wait.
    int ticksAfter(double seconds)
    {
        wait(seconds);
        return clock_->ticks;
    }

    Clock* clock_ = scene().add(make<Clock>());
};

TEST_F(Timers, ARepeatCountGivesThatManyRunsAfterTheFirst)
{
    // Runs fall at 1, 1.2, 1.4 and 1.6 s: the first and three repeats. After 0.98 + 0.02 + 0.4 =
    // 1.4 s there are three, and five more seconds add only the last.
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
    // Set again at 0.5 s, the timer still fires at 1 s as first planned; only then does the
    // interval of 2 s count, so the next run is at 3 s.
    clock_->scheduleEvery(&Clock::tick, 2);
    EXPECT_EQ(ticksAfter(0.5), 1);
    EXPECT_EQ(ticksAfter(1.9), 1);
    EXPECT_EQ(ticksAfter(0.1), 2);
    // Unlike scheduleEvery above, this starts the wait afresh: nothing by 2.9 s, then one run. The
    // ten seconds after that add no more, so the repeating is over too.
    clock_->reschedule(&Clock::tick, 3);
    EXPECT_EQ(ticksAfter(2.9), 2);
    EXPECT_EQ(ticksAfter(10), 3);
}

TEST_F(Timers, NoneFiresInTheFrameThatSetItOrAfterACallBackRemovedIt)
{
    // Posted so that the timer is set within a frame; that frame must not fire it, though its
    // delay is 0.
    postToFrameLoop([&] { clock_->scheduleOnce(&Clock::tickAgainSoon, 0); });
    EXPECT_EQ(ticksAfter(Engine::frameInterval), 0);
    EXPECT_EQ(ticksAfter(1), 60);

    clock_->unscheduleAll();
    // Both are due at the same moment. stopAll was set first and runs first, so it must take tick
    // away before its turn, and the count stays at 60.
    clock_->scheduleOnce(&Clock::stopAll, 1);
    clock_->scheduleOnce(&Clock::tick, 1);
    EXPECT_EQ(ticksAfter(2), 60);
}

TEST_F(Timers, EndWithTheActionsStartedBesideThemWhateverStartsThemButNeverFireInThatFrame)
{
    const std::vector<std::pair<const char*, std::function<void(Pad&)>>> origins{
        {"a touch",
         [&](Pad& pad) {
             pad.setTouchEnabled(true);
             touch(TouchPhase::began, {10, 10});
         }},
        {"queued work", [](Pad& pad) { postToFrameLoop([&pad] { pad.start(); }); }},
        {"a timer", [](Pad& pad) { pad.scheduleOnce(&Pad::start, 0.1f); }},
        {"an action", [](Pad& pad) { pad.run(sequence(delay(0.1f), call([&pad] { pad.start(); }))); }},
    };
    for (const auto& [origin, begin] : origins) {
        SCOPED_TRACE(origin);
        Pad& pad = *scene().add(make<Pad>());
        begin(pad);
        // The timer and the action begin only after 0.1 s, so frames run until start() has been
        // called; frame 0 below is the one that it was called in.
        while (!pad.started)
            frame();
        // Checks before each step, from the starting frame to 60 frames later. The pairs must
        // agree at every frame, not just at the end, so a timer one frame behind its action fails
        // here.
        for (int frames = 0; frames <= 60; frame(), ++frames) {
            SCOPED_TRACE(frames);
            ASSERT_EQ(pad.visible(), pad.rings == 0);
            ASSERT_EQ(pad.rings, pad.actionsEnded);
            ASSERT_EQ(pad.beats, pad.loops);
            ASSERT_EQ(pad.ringsAtOnce, frames > 0 ? 1 : 0);
            ASSERT_EQ(pad.ticks, frames);
        }
        EXPECT_EQ(pad.rings, 1);
        EXPECT_EQ(pad.beats, 4);
        pad.removeFromParent();
    }
}

TEST_F(Timers, AStallOrAPauseCountsAsOneShortFrame)
{
    clock_->scheduleOnce(&Clock::tick, 0.1f);
    // The stall of 30 s and the frame of no number count as one short frame each, about 0.033 s
    // together. That leaves some 0.067 s of the 0.1 s, which the 0.07 s after the pause covers.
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
    // Exactly 0.2 s still counts in full, while the very next double above it counts as a short
    // frame. Negative lengths do too, so time never runs backwards, and 0 stays 0.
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
