/*
 * Looks at the crow three times after one tap: on its way out, on its way back and landed.
 */
#include "support/Game.h"

using namespace engine;

namespace {

TEST(Crow, FliesOutTiltedComesBackMirroredAndLandsOnItsPlace)
{
    Game game;
    game->showAnimal("Crow", 3);
    const Node* crow = Game::find("Crow__0004_body.png")->parent();
    game.tapOn("Crow__0004_body.png");

    game->wait(1.5);
    EXPECT_FLOAT_EQ(crow->position().x, -100);
    EXPECT_EQ(crow->rotation(), -25);
    EXPECT_EQ(crow->scale().x, 1);
    game->wait(1);
    // Anything from -100 to -50 passes, as the crow is moving by now.
    EXPECT_NEAR(crow->position().x, -75, 25);
    EXPECT_EQ(crow->scale().x, -1);
    game->wait(0.6);
    // 3.1 seconds after the tap, place, tilt and mirroring must all be undone exactly.
    EXPECT_EQ(crow->position(), Vec2(482, 416));
    EXPECT_EQ(crow->rotation(), 0);
    EXPECT_EQ(crow->scale(), Vec2(1, 1));
}

} // namespace
