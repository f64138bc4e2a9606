/*
 * Follows the koala's mouth across a tap, looking about 0.1 s either side of each change.
 */
#include "support/Game.h"

namespace {

TEST(Koala, ATapOpensTheMouthAtOnceAndRestartsItsRhythm)
{
    Game game;
    // The waits add up from call to call, and each look also checks that exactly one mouth is
    // shown.
    const auto openAfter = [&](double seconds) {
        game->wait(seconds);
        const bool open = Game::find("Koala_Part_3.png")->visible();
        EXPECT_NE(Game::find("Koala_Part_close.png")->visible(), open);
        return open;
    };
    game->showAnimal("Koala", 3);
    EXPECT_TRUE(openAfter(0.9));
    EXPECT_FALSE(openAfter(0.2));

    game.tapOn("Koala_Part_13.png");
    EXPECT_TRUE(openAfter(0));
    EXPECT_TRUE(openAfter(2.9));
    EXPECT_FALSE(openAfter(0.2));
    EXPECT_FALSE(openAfter(1.8));
    EXPECT_TRUE(openAfter(0.2));
}

} // namespace
