/*
 * Checks that the fish refuses taps while its entry runs, then swims off one side, comes in from
 * the other and stops where it had arrived, its ripple off again.
 */
#include "support/Game.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Fish_New, TakesNoTapUntilItHasArrivedThenSwimsRoundToThatPlace)
{
    Game game;
    game->showAnimal("Fish_New", 3);
    Layer& fish = Game::layer();
    fish.run(sequence(delay(0.5f), moveTo({100, 40}, 1)));
    game.forget();
    // The entry takes 1.5 s; these taps come at about 0.4, 0.8 and 1.2 s.
    for (int taps = 0; taps < 3; ++taps) {
        game->wait(0.4);
        game.tapOn("Fish_New_Demo.png");
    }
    game->wait(0.4);
    EXPECT_THAT(game.heard("effect"), IsEmpty());

    game.tapOn("Fish_New_Demo.png");
    game->wait(2.95);
    EXPECT_NEAR(fish.position().x, 100 - 950, 20);
    EXPECT_TRUE(fish.ripple());
    game->wait(0.1);
    EXPECT_NEAR(fish.position().x, 100 + 750, 20);
    game->wait(6.1);
    EXPECT_EQ(fish.position(), Vec2(100, 40));
    EXPECT_FALSE(fish.ripple());
}

} // namespace
