/*
 * Checks that a tap swaps the resting arms for the raised ones, and that they change back between
 * 1.05 and 1.25 s later.
 */
#include "support/Game.h"

namespace {

TEST(Gorilla, ArmsStayRaisedUntilTheChestBeatEnds)
{
    Game game;
    game->showAnimal("Gorilla", 3);
    game->wait(0.5);
    game.tapOn("Gorilla_10_Body.png");
    const auto* raised = Game::find("Gorilla_left_hand_1.png");
    const auto* resting = Game::find("Gorilla_Hand_Full_Part.png");

    game->wait(1.05);
    EXPECT_TRUE(raised->visible());
    EXPECT_FALSE(resting->visible());
    game->wait(0.2);
    EXPECT_FALSE(raised->visible());
    EXPECT_TRUE(resting->visible());
}

} // namespace
