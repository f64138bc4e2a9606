/*
 * Taps the cow, then watches each eye frame by frame to see that lid and white still take turns.
 */
#include "support/Game.h"

using namespace engine;

namespace {

TEST(Cow, LidsAndWhitesBlinkTogetherAgainAfterATap)
{
    Game game;
    game->showAnimal("Cow", 3);
    game->wait(0.5);
    game.tapOn("COW_0016_Body.png");
    game->wait(3.1);

    for (const auto& [lidFile, whiteFile] : {std::pair{"COW_EB_L1.png", "COW_0012_Eye_white_part_2.png"},
                                             std::pair{"COW_EB_R.png", "COW_0001_Eye_white_part_1.png"}}) {
        const Node* lid = Game::find(lidFile);
        const Node* eyeWhite = Game::find(whiteFile);
        int closedFrames = 0;
        for (int frames = 0; frames < 2.2 * 60; ++frames) {
            game->wait(Engine::frameInterval);
            // A lid counts as closed only at its full height, and in each frame just one of lid
            // and white may show.
            const bool closed = lid->visible() && lid->scale().y == 1;
            ASSERT_NE(closed, eyeWhite->visible());
            closedFrames += closed;
        }
        // 0.2 * 60 is 12 frames, so 10 to 14 pass.
        EXPECT_NEAR(closedFrames, 0.2 * 60, 2);
    }
}

} // namespace
