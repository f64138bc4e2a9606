/*
 * Follows one walk of the newt from its home, through the turn and back, by its position and
 * scale.
 */
#include "support/Game.h"

using namespace engine;

namespace {

TEST(Newt, WalksOutTurnsAndComesHomeFacingAsBefore)
{
    Game game;
    game->showAnimal("Newt", 3);
    Layer& newt = Game::layer();
    // A scale other than 1 shows that turning flips only the sign of x: -0.8, not -1.
    newt.setScale(0.8f);
    const Vec2 home = newt.position();
    game->wait(0.1);
    game.tapOn("newt_0006_Layer_body.png");

    game->wait(4);
    EXPECT_NEAR(newt.position().x, home.x + 250, 2);
    EXPECT_EQ(newt.scale(), Vec2(0.8f));
    game->wait(8.2);
    EXPECT_NEAR(newt.position().x, home.x + 300, 2);
    EXPECT_EQ(newt.scale(), Vec2(-0.8f, 0.8f));
    game->wait(4.2);
    EXPECT_EQ(newt.position(), home);
    EXPECT_EQ(newt.scale(), Vec2(0.8f));
}

} // namespace
