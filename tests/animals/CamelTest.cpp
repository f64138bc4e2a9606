/*
 * Checks that a tap spoils neither a slide of the layer under way nor the height at which the head
 * rests.
 */
#include "support/Game.h"

using namespace engine;
using namespace testing;

namespace {

TEST(Camel, TapLetsTheEntrySlideFinish)
{
    Game game;
    game->showAnimal("Camel", 3);
    Game::layer().run(moveTo({100, 0}, 1));
    game->wait(0.3);
    game.tapOn("Camal_BODY.png");
    // The slide takes 1 second and 1.3 have passed by the end of this wait.
    game->wait(1);
    EXPECT_THAT(game.heard("effect"), Contains("SFX_Animal_Tap_18.mp3"));
    EXPECT_FLOAT_EQ(Game::layer().position().x, 100);
}

TEST(Camel, TapInMidDipDoesNotSinkTheHead)
{
    Game game;
    game->showAnimal("Camel", 3);
    const Node* head = Game::find("Camal_face.png")->parent();
    game->wait(0.1);
    game.tapOn("Camal_BODY.png");
    game->wait(2.1);
    // The head is 10 short of its rest at 493; a second dip that took this for the rest would not
    // end there.
    ASSERT_FLOAT_EQ(head->position().y, 483);
    game.tapOn("Camal_BODY.png");
    game->wait(4);
    EXPECT_THAT(game.heard("effect"), Contains("CharacterName18.mp3"));
    EXPECT_FLOAT_EQ(head->position().y, 493);
}

} // namespace
