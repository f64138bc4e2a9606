/*
 * Taps the swordfish 0.3 s into its entry slide of 1 s; the slide must still end at x 0, and the
 * ripple about 3 s after the tap.
 */
#include "support/Game.h"

using namespace engine;

namespace {

TEST(Swordfish, ATapDuringItsEntrySlideRipplesItWithoutStrandingIt)
{
    Game game;
    game->showAnimal("Swordfish", 3);
    Layer& fish = Game::layer();
    fish.setX(-300);
    fish.run(moveTo({0, 0}, 1));
    game->wait(0.3);
    game.tapOn("Swordfish_body_1.png");
    game->wait(2.9);
    EXPECT_EQ(fish.position().x, 0);
    EXPECT_TRUE(fish.ripple());
    game->wait(0.2);
    EXPECT_FALSE(fish.ripple());
}

} // namespace
