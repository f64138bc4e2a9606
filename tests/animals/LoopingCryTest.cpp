/*
 * Checks that a looping cry lasts until the idle resumes, and that it stops at once when another
 * animal is shown.
 */
#include "support/Game.h"

using namespace testing;

namespace {

TEST(LoopingCry, GoesOnUntilTheIdleResumesOrTheAnimalLeaves)
{
    struct Crier {
        const char* name;
        const char* body;
        const char* cry;
        // Time from the tap to the return of the idle, which stops the cry.
        double seconds;
    };
    Game game;
    for (const Crier& crier : {Crier{"Bat", "Bat_body.png", "SFX_Animal_Tap_63.mp3", 3.6},
                               Crier{"Skunk", "Skunk_Body.png", "SFX_Animal_Tap_58.mp3", 3},
                               Crier{"Zebra", "Zebra_Body.png", "SFX_Animal_Tap_41.mp3", 3}}) {
        SCOPED_TRACE(crier.name);
        // In the second round the animal leaves about 0.1 s before its cry would end by itself, so
        // the silence must come from the leaving.
        for (const bool leaves : {false, true}) {
            game->showAnimal(crier.name, 3);
            game->wait(0.1);
            game.tapOn(crier.body);
            game->wait(crier.seconds - 0.1);
            EXPECT_THAT(game->loopingEffects(), ElementsAre(crier.cry));
            if (leaves)
                game->showAnimal("Bear", 3);
            else
                game->wait(0.15);
            EXPECT_THAT(game->loopingEffects(), IsEmpty());
        }
    }
}

} // namespace
