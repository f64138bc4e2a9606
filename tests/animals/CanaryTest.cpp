/*
 * Follows the canary out on one side and in from the other, with a second tap before it has
 * landed.
 */
#include "support/Game.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Canary, TapInFlightStartsAnotherRoundAndItLandsOnStraightLegs)
{
    Game game;
    game->showAnimal("Canary", 3);
    const Node& canary = Game::layer();
    const Node* leg = Game::find("Canary_0011_R-leg.png");
    game->wait(0.1);
    game.tapOn("Canary_Body.png");
    game->wait(1.9);
    EXPECT_LT(canary.position().x, -700);
    // Within these 0.2 seconds it changes sides, from below -700 to above 950.
    game->wait(0.2);
    EXPECT_GT(canary.position().x, 950);

    game->wait(1.2);
    // The leg must be turned at the second tap, or the check for a straight leg at the end would
    // prove little.
    ASSERT_GT(leg->rotation(), 5);
    game.tapOn("Canary_Body.png");
    game->wait(1.9);
    EXPECT_LT(canary.position().x, -650);
    game->wait(4.5);
    EXPECT_FLOAT_EQ(canary.position().x, 0);
    EXPECT_NEAR(leg->rotation(), 0, 0.01);
    EXPECT_FLOAT_EQ(leg->scale().y, 1);
}

} // namespace
