#include "support/Game.h"

#include <cmath>

using namespace engine;
using namespace testing;

namespace {

using Shot = rehearse::Screenshot;

/// The empty screen behind a lone animal, with its shadow on it.
bool empty(std::array<int, 3> colour)
{
    return std::max({colour[0], colour[1], colour[2]}) <= 24;
}

/// Fur, cream and antler: anything far lighter than the outlines.
bool light(std::array<int, 3> colour)
{
    return std::max({colour[0], colour[1], colour[2]}) >= 150;
}

bool spotCream(std::array<int, 3> colour)
{
    return std::abs(colour[0] - 255) <= 12 && std::abs(colour[1] - 241) <= 12 &&
           std::abs(colour[2] - 214) <= 12;
}

/// The screen points of the window where a light fill meets the empty screen with no outline between them.
std::vector<std::array<int, 2>> bareEdges(const Shot& shot, Rect window)
{
    const auto nextToEmpty = [&](int x, int y) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (empty(shot.at(x + dx, y + dy)))
                    return true;
            }
        }
        return false;
    };
    const int left = std::max(1, int(window.origin.x));
    const int right = std::min(shot.width - 1, int(window.origin.x + window.size.x));
    const int bottom = std::max(1, int(window.origin.y));
    const int top = std::min(shot.height - 1, int(window.origin.y + window.size.y));
    std::vector<std::array<int, 2>> bare;
    for (int y = bottom; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            if (light(shot.at(x, y)) && nextToEmpty(x, y))
                bare.push_back({x, y});
        }
    }
    return bare;
}

/// The cream pixels that a part covers: shown without it, and not with it.
int creamCovered(const Shot& with, const Shot& without)
{
    int covered = 0;
    for (int y = 0; y < with.height; ++y) {
        for (int x = 0; x < with.width; ++x)
            covered += spotCream(without.at(x, y)) && !spotCream(with.at(x, y));
    }
    return covered;
}

TEST(Deer, TheTrottingHindLegKeepsTheRumpOutlinedAndItsSpotsWhole)
{
    Game game;
    game->showAnimal("Deer", 3);
    game->wait(0.5);
    game.tapOn("Deer_Body.png");
    Node* thigh = Game::find("Deer_BackLeg1_Part1.png");

    // Two strides and the return to rest.
    for (int frame = 0; frame < 150; frame += 5) {
        game->wait(5 * Engine::frameInterval);
        Rect hip = screenBox(*thigh);
        hip.origin -= Vec2(30);
        hip.size += Vec2(60);
        const Shot shot = game->shot();
        EXPECT_THAT(bareEdges(shot, hip), IsEmpty()) << "frame " << frame;

        thigh->setVisible(false);
        const Shot without = game->shot();
        thigh->setVisible(true);
        EXPECT_EQ(creamCovered(shot, without), 0) << "frame " << frame;
    }
}

} // namespace
