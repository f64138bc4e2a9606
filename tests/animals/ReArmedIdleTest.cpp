#include "support/Game.h"

#include <algorithm>

using namespace testing;

namespace {

/// Taps every frame until the animal plays a sound, and gives that sound.
std::string tapUntilHeard(Game& game, const std::string& body)
{
    const std::size_t before = game.heard("effect").size();
    for (int frames = 0; game.heard("effect").size() == before && frames < 10 * 60; ++frames)
        game.tapOn(body);
    return game.heard("effect").size() > before ? game.heard("effect").back() : "";
}

/// Whether a part of the animal moves; the animal's own layer only keeps time.
bool partsMove()
{
    const std::vector<engine::Node*> nodes = subtree(Game::layer());
    return std::any_of(nodes.begin() + 1, nodes.end(), [](const engine::Node* node) { return node->busy(); });
}

// A cry re-arms the idle 2 s after its tap, and the idle's first tick, 1 s later, stops the cry. A tap that
// comes as soon as a fact's lock opens must find the fact's own re-arming done, not still pending.
TEST(ReArmedIdle, ATapAsSoonAsAFactEndsKeepsItsCryAndItsStillnessForTheirWholeTime)
{
    Game game;
    for (const auto& [name, body, cry] : {std::tuple{"Skunk", "Skunk_Body.png", "SFX_Animal_Tap_58.mp3"},
                                          std::tuple{"Yaffle", "Yaffle_body.png", "SFX_Animal_Tap_55.mp3"}}) {
        SCOPED_TRACE(name);
        game->showAnimal(name, 1);
        EXPECT_EQ(tapUntilHeard(game, body), cry);
        game->wait(2.5);
        EXPECT_THAT(tapUntilHeard(game, body), StartsWith("sndPropAnim"));
        EXPECT_EQ(tapUntilHeard(game, body), cry);
        game.forget();
        game->wait(2.9);
        EXPECT_THAT(game.heard("stop"), IsEmpty());
        EXPECT_FALSE(partsMove()) << "the idle came back early";
        game->wait(0.2);
        EXPECT_TRUE(partsMove()) << "the idle did not come back";
    }
}

} // namespace
