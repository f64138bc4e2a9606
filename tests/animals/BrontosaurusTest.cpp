/*
 * Taps the brontosaurus twice and notes at each beat which hind leg is lifted.
 */
#include "support/Game.h"

namespace {

TEST(Brontosaurus, EveryTapWalksFourAlternatingSteps)
{
    Game game;
    game->showAnimal("Brontosaurus", 3);
    game->wait(0.1);
    const engine::Node* left = Game::find("Brontosaurus_Behind_leg_L.png");
    const engine::Node* right = Game::find("Brontosaurus_Behind_leg_R.png");
    for (int taps = 0; taps < 2; ++taps) {
        game.tapOn("Brontosaurus_body.png");
        game->wait(0.2);
        std::string lifted;
        for (int beats = 0; beats < 7; ++beats) {
            // A leg counts as lifted below a rotation of -10. Seven beats of 0.4 seconds take 2.8,
            // and the last three must find both legs down.
            lifted += left->rotation() < -10 ? 'L' : right->rotation() < -10 ? 'R' : '-';
            game->wait(0.4);
        }
        EXPECT_EQ(lifted, "LRLR---");
    }
}

} // namespace
