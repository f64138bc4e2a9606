#include "Animals.h"
#include "SceneSwitch.h"
#include "Second_Screen.h"
#include "animals/Family.h"
#include "game/Tour.h"
#include "support/Game.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <ranges>
#include <set>

using namespace pellowen;
using namespace testing;
namespace fs = std::filesystem;

namespace {

enum Fate { lost, truncated, kept };

/// The parameter deals the fates out to the files in turn, so that over all runs each file meets each fate.
class DamagedPack : public TestWithParam<std::vector<Fate>> {
protected:
    DamagedPack()
    {
        const std::set<fs::path> files(fs::directory_iterator(STOCK_PACK), {});
        for (std::size_t turn = 0; const fs::path& file : files) {
            const fs::path copy = pack_.path() / file.filename();
            const Fate fate = GetParam()[turn++ % GetParam().size()];
            if (fate != lost)
                fs::copy_file(file, copy);
            if (fate == truncated)
                fs::resize_file(copy, fs::file_size(file) * (turn % 7) / 7);
        }
    }

    /// Taps the middle of every node of the scene, a few at a time.
    static void tapAround(Game& game)
    {
        game->wait(3);
        std::vector<Vec2> points;
        for (const Node* node : subtree(*sceneManager().running()))
            points.push_back(screenBox(*node).centre());
        game->shot();
        for (const Vec2 point : points) {
            game->tap(point);
            game->wait(0.3);
            game->host().fillBatch();
        }
    }

    /// Whether the lone animal answers a tap on its picture with a sound, and again once its lock is over;
    /// none when that picture could not be read.
    static std::optional<bool> answersTaps(Game& game, const Member& member)
    {
        game->wait(member.firstTouch.elsewhere + 0.1);
        if (!Game::find(member.target) || member.number == 0)
            return std::nullopt;
        bool answered = true;
        for (const double lock : {member.lock.cry, member.lock.name}) {
            const std::size_t before = game.events().size();
            game.tapOn(member.target);
            answered = answered && std::ranges::any_of(
                                       game.events() | std::views::drop(before),
                                       [](const rehearse::Event& event) { return event.kind == "effect"; });
            game->wait(lock + 0.1);
        }
        return answered;
    }

    TemporaryFolder pack_;
};

TEST_P(DamagedPack, EveryScreenAndAnimalPlaysOn)
{
    Game game({.assets = pack_.path()});
    tapAround(game);
    SceneSwitch::replace(Second_Screen::scene());
    tapAround(game);
    game->showLevel(1);
    tapAround(game);
    showZooGroup(1);
    tapAround(game);
    showFarmGroup(1);
    tapAround(game);
    int tapped = 0;
    for (const Member& member : family) {
        game->showAnimal(member.name, 3);
        if (const std::optional<bool> answered = answersTaps(game, member)) {
            EXPECT_TRUE(*answered) << member.name << " kept its picture but didn't answer";
            ++tapped;
        }
        tapAround(game);
    }
    // Where no picture is left, no tap can land.
    EXPECT_EQ(tapped > 0, std::ranges::count(GetParam(), kept) > 0);

    const std::vector<std::string> reported = game.heard("missing");
    EXPECT_THAT(reported, Not(IsEmpty()));
    EXPECT_EQ(std::set(reported.begin(), reported.end()).size(), reported.size());
}

INSTANTIATE_TEST_SUITE_P(Fates, DamagedPack,
                         Values(std::vector{lost}, std::vector{truncated}, std::vector{lost, truncated, kept},
                                std::vector{kept, lost, truncated}, std::vector{truncated, kept, lost}));

} // namespace
