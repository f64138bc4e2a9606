/*
 * Checks where an animal enters, and the place, scale and z it ends with, for single rows of the
 * three modes' rosters. The process-wide variables are set so that one row alone can come up, then
 * the scene is built and looked at on arrival and at rest.
 */
#include "Screens.h"

namespace {

/// Leaves only that group to be chosen.
void markAllBut(std::array<int, 30>& marks, int group)
{
    marks.fill(1);
    marks[group] = 0;
}

TEST(Rosters, AnAnimalComesInFromItsSideAndSettlesAsItsRowSays)
{
    const struct {
        Ref<Scene> (*mode)();
        int row;
        const char* animal;
        // An offset from the resting place, not a point: the Lion of Phase1 starts at (200, 180) +
        // (0, 768) = (200, 948).
        Vec2 from;
        Vec2 position;
        float scale;
        int z;
    } cases[] = {
        {Phase1::scene, 1, "Lion", {0, 768}, {200, 180}, 1, 5},
        {Phase1::scene, 17, "Bear", {0, 768}, {0, -100}, 0.7f, 5},
        {Phase3::scene, 17, "Bear", {-1024, 0}, {-177, 90}, 0.4f, 0},
        {Phase3::scene, 9, "Bat", {1024, 0}, {112, 60}, 0.9f, 0},
        {Phase2::scene, 1, "Lion", {-1024, 0}, {-150, -60}, 0.65f, 10},
        {Phase2::scene, 7, "Bat", {1024, 0}, {274, -139}, 0.6f, 10},
    };
    for (const auto& [mode, row, name, from, position, scale, z] : cases) {
        SCOPED_TRACE(name + (" of row " + std::to_string(row)));
        Game game;
        // Set after the Game, which resets all three, and before the mode is built.
        P1Which_Level = row;
        markAllBut(rndmObj_check_tag, row);
        markAllBut(rndmObj_check_tagP2, row);
        open(game, mode(), 0);
        const Node* animal = Game::find(name);
        ASSERT_TRUE(animal);
        EXPECT_EQ(animal->position(), position + from);
        game->wait(2);
        EXPECT_EQ(animal->position(), position);
        EXPECT_EQ(animal->scale(), Vec2(scale));
        EXPECT_EQ(animal->z(), z);
    }
}

} // namespace
