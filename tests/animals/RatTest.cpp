/*
 * Checks that one tap swaps the rat's dummy arms for real ones and starts the rhythm of its lip
 * afresh.
 */
#include "support/Game.h"

namespace {

TEST(Rat, ATapBringsOutItsArmsForGoodAndRestartsItsLip)
{
    Game game;
    const auto shown = [](const char* file) { return Game::find(file)->visible(); };
    game->showAnimal("Rat", 3);
    game->wait(1.1);
    EXPECT_FALSE(shown("Rat_lip.png"));
    EXPECT_FALSE(shown("Rat_uper_hand_L.png"));

    game.tapOn("Rat_body.png");
    game->wait(2.9);
    EXPECT_TRUE(shown("Rat_lip.png"));
    game->wait(0.2);
    EXPECT_FALSE(shown("Rat_lip.png"));
    // Now 5.1 s after the tap, the lip is back while the arms are still swapped.
    game->wait(2);
    EXPECT_TRUE(shown("Rat_lip.png"));
    EXPECT_TRUE(shown("Rat_uper_hand_L.png"));
    EXPECT_FALSE(shown("Rat_Dummy_hand_L.png"));
}

} // namespace
