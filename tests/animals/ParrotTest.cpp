#include "support/Game.h"

namespace {

TEST(Parrot, KeepsItsBeakOpenFromATapUntilItsIdleResumes)
{
    Game game;
    game->showAnimal("Parrot", 3);
    game->wait(0.5);
    const engine::Node* beak = Game::find("Parrot_Beak_Down_Part.png");

    game.tapOn("Parrot_Body.png");
    game->wait(2.9);
    EXPECT_EQ(beak->rotation(), 25);
    // Not quite 0: the idle may begin a snap at once.
    game->wait(0.15);
    EXPECT_LT(beak->rotation(), 10);
}

} // namespace
