/*
 * Lets the bat's cry loop for 3.5 seconds after a tap, then checks both its ends: the first round
 * waits 0.15 seconds more, the second shows another animal.
 */
#include "support/Game.h"

using namespace testing;

namespace {

TEST(Bat, CryLoopsUntilTheIdleResumesOrTheBatLeaves)
{
    Game game;
    for (const bool leaves : {false, true}) {
        game->showAnimal("Bat", 3);
        game->wait(0.1);
        game.tapOn("Bat_body.png");
        game->wait(3.5);
        EXPECT_THAT(game->loopingEffects(), ElementsAre("SFX_Animal_Tap_63.mp3"));
        if (leaves)
            game->showAnimal("Bear", 3);
        else
            game->wait(0.15);
        EXPECT_THAT(game->loopingEffects(), IsEmpty());
    }
}

} // namespace
