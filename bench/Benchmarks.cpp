// The game's speed and memory, each beside its yardstick from the same run.
#include "BareGl.h"
#include "FarmRoster.h"
#include "LevelRoster.h"
#include "Rehearsal.h"
#include "game/Tour.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <set>
#include <unistd.h>

using namespace pellowen;

namespace {

/// The game at the size of the player's window.
class Window {
public:
    Window() { game.host().setSurfaceSize(width, height); }

    void frame() { game.wait(Engine::frameInterval); }
    void draw()
    {
        game.host().draw();
        // GL may only queue the work; without this wait, a timing around draw would miss whatever
        // is still pending.
        glFinish();
    }

    /// Leaves the farm group that has the most triangles on the screen.
    void showBusiestFarm()
    {
        std::pair<std::size_t, int> busiest;
        for (int group = 1; group <= static_cast<int>(farmRoster.size()); ++group) {
            showFarmGroup(group);
            game.wait(5);
            // Pairs compare by vertex count first, which is three per triangle, and then by group,
            // so on a tie the later group wins.
            busiest = std::max(busiest, {game.host().fillBatch().vertices().size(), group});
        }
        showFarmGroup(busiest.second);
        game.wait(5);
    }

    /// Keeps every animal that takes a tap in the middle of the screen on the move.
    void tapAround()
    {
        // Makes 35 touches, with x from 200 to 800 and y from 100 to 500. x is stretched from the
        // rehearsal's width to the window's, while y is used as it is.
        for (int x = 200; x < 900; x += 100) {
            for (int y = 100; y < 600; y += 100)
                game.touch(TouchPhase::began, 0, {x * width / rehearse::Rehearsal::width, y});
        }
    }

    static constexpr int width = 1280;
    static constexpr int height = 768;
    // Declared before game, so that the GL context exists when the game is built and is still
    // there when it is destroyed.
    rehearse::OffscreenContext context{width, height};
    rehearse::Rehearsal game{{.assets = STOCK_PACK}, nullptr};
};

template <class Work>
double millisecondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void compare(benchmark::State& state, double game, double bare)
{
    // Both sums are divided by the number of iterations. The ratio is left alone, since that
    // division would cancel out.
    state.counters["game_ms"] = {game, benchmark::Counter::kAvgIterations};
    state.counters["bare_ms"] = {bare, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = game / bare;
}

// Walks the whole tree below the node. The set keeps a picture shared by several sprites from
// being counted twice.
void collectPictures(const Node& node, std::set<std::string>& files)
{
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        files.insert(sprite->file());
    for (const Ref<Node>& child : node.children())
        collectPictures(*child, files);
}

double residentMegabytes()
{
    long pages = 0;
    // The first number, the total size, is overwritten by the second, the resident pages.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / 1e6;
}

/// Actions, timers, skeletons, particles and filling the batch, on each farm screen with its animals tapped.
void OwnWorkOnTheSlowestFarm(benchmark::State& state)
{
    constexpr int frames = 3600;
    Window window;
    for ([[maybe_unused]] auto round : state) {
        double slowest = 0;
        for (int group = 1; group <= static_cast<int>(farmRoster.size()); ++group) {
            showFarmGroup(group);
            window.game.wait(2);
            slowest = std::max(slowest, millisecondsFor([&] {
                                   for (int frame = 0; frame < frames; ++frame) {
                                       // Comes to 30 rounds of taps for each group.
                                       if (frame % 120 == 0)
                                           window.tapAround();
                                       window.frame();
                                       window.game.host().fillBatch();
                                   }
                               }));
        }
        // slowest covers all 3600 frames in milliseconds, while the manual time is in seconds:
        // 7200 ms gives 7200 / 3600 / 1000 = 0.002 s, reported as 2 ms for a frame.
        state.SetIterationTime(slowest / frames / 1000);
    }
}
// A single iteration is enough, as it goes through all the groups itself.
BENCHMARK(OwnWorkOnTheSlowestFarm)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void WholeFrameOnTheBusiestFarm(benchmark::State& state)
{
    Window window;
    window.showBusiestFarm();
    window.draw();
    // Relies on the draw just before it. The vertices are frozen here, so the bare side repeats
    // one picture while the game goes on animating.
    const BareDrawing drawing(window.game.host().fillBatch());
    double game = 0;
    double bare = 0;
    for ([[maybe_unused]] auto round : state) {
        // The two sides take turns within each round, so a slow spell of the machine tends to
        // affect both.
        game += millisecondsFor([&] {
            window.frame();
            window.draw();
        });
        bare += millisecondsFor([&] {
            drawing.draw();
            glFinish();
        });
    }
    compare(state, game, bare);
}
BENCHMARK(WholeFrameOnTheBusiestFarm)->Iterations(600)->Unit(benchmark::kMillisecond);

void LevelChange(benchmark::State& state)
{
    Window window;
    // Starting on the last level makes the first timed step, to level 1, a real change.
    window.game.showLevel(levelCount);
    window.draw();
    double game = 0;
    double bare = 0;
    int level = 0;
    for ([[maybe_unused]] auto round : state) {
        game += millisecondsFor([&] {
            // level counts from 0. With 30 levels, for instance, 29 gives level 30 and 30 gives
            // level 1 again.
            window.game.showLevel(level++ % levelCount + 1);
            window.draw();
        });
        // Gathered outside both timings. The font's picture is added by hand, because the walk
        // finds only sprites.
        std::set<std::string> files{"font.png"};
        collectPictures(*sceneManager().running(), files);
        bare += millisecondsFor([&] {
            for (const std::string& file : files)
                decodeAndUpload(STOCK_PACK "/" + file);
            glFinish();
        });
    }
    compare(state, game, bare);
}
BENCHMARK(LevelChange)->Iterations(2L * levelCount)->Unit(benchmark::kMillisecond);

void MemoryOverAThousandScenes(benchmark::State& state)
{
    Window window;
    const auto visitLevels = [&](int count) {
        for (int i = 0; i < count; ++i) {
            window.game.showLevel(i % levelCount + 1);
            window.game.wait(1);
            window.draw();
        }
    };
    for ([[maybe_unused]] auto round : state) {
        // One full round comes before the first reading, so that what is loaded once per level
        // does not look like growth.
        visitLevels(levelCount);
        state.counters["first_round_MB"] = residentMegabytes();
        // Whole rounds, so that both readings are taken on the same level.
        visitLevels((1000 / levelCount + 1) * levelCount);
        // More than 1000 further visits lie between the readings: with 30 levels, (1000 / 30 + 1)
        // * 30 = 1020.
        state.counters["at_the_end_MB"] = residentMegabytes();
    }
}
BENCHMARK(MemoryOverAThousandScenes)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
