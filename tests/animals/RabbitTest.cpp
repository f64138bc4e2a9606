/*
 * Samples one hop of the rabbit: 200 units out, turned round, and home again.
 */
#include "support/Game.h"

using namespace engine;

namespace {

TEST(Rabbit, FacesTheWayItHopsOutAndBack)
{
    Game game;
    game->showAnimal("Rabbit", 3);
    game->wait(0.5);
    // The hop moves and flips the parent of the body picture, so that node is the one to read.
    const Node* trunk = Game::find("Rabbit_leg_upper_body.png")->parent();

    game.tapOn("Rabbit_leg_upper_body.png");
    game->wait(1.1);
    EXPECT_EQ(trunk->scale().x, -1);
    EXPECT_NEAR(trunk->position().x, 200, 0.01);
    game->wait(0.4);
    EXPECT_EQ(trunk->scale().x, 1);
    game->wait(1);
    EXPECT_NEAR(trunk->position().x, 0, 0.01);
}

} // namespace
