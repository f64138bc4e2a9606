#include "support/Game.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Horse, RearingAndIdleLetTheEntrySlideFinish)
{
    Game game;
    game->showAnimal("Horse", 3);
    // Slow enough to be still under way when the idle resumes.
    Game::layer().run(moveTo({100, 0}, 6));
    game->wait(0.3);
    game.tapOn("Horse_Body.png");
    game->wait(0.5);
    EXPECT_FLOAT_EQ(Game::layer().rotation(), 25);
    game->wait(6);
    EXPECT_FLOAT_EQ(Game::layer().rotation(), 0);
    EXPECT_FLOAT_EQ(Game::layer().position().x, 100);
}

} // namespace
