#include "support/Game.h"

using namespace engine;

namespace {

// The idle comes back at the very moment the last hop ends.
TEST(Hoppers, LandWhereTheyStoodWithTheirHeadsUpright)
{
    struct Hopper {
        const char* name;
        const char* body;
        const char* face;
    };
    Game game;
    for (const Hopper& hopper : {Hopper{"weasel", "weasel__0012_Body.png", "weasel__0005_Face.png"},
                                 Hopper{"tarantula", "tarantula_Body.png", "tarantula_Face.png"}}) {
        SCOPED_TRACE(hopper.name);
        game->showAnimal(hopper.name, 3);
        game->wait(1);
        const Node* trunk = Game::find(hopper.body)->parent();
        const Node* head = Game::find(hopper.face)->parent();
        const std::array stood{trunk->position(), head->position()};

        for (int taps = 0; taps < 5; ++taps) {
            // Handled between frames, the tap starts its hops and its timer at the very same moment.
            Game::layer().touchBegan(screenBox(*Game::find(hopper.body)).centre());
            for (int frame = 0; frame < 100; ++frame)
                game->host().advance(0.031 + 0.002 * taps);
        }
        EXPECT_NEAR(trunk->position().y, stood[0].y, 1e-3);
        EXPECT_NEAR(head->position().y, stood[1].y, 1e-3);
        EXPECT_EQ(head->rotation(), 0);
    }
}

} // namespace
