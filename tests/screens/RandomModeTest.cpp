/*
 * Plays the two modes that choose their groups at random, Phase3 and Phase2, and checks their
 * alternation, their choice without repeats, and what happens only once. Taps are given as a
 * player would, and the layers are asked for the group they chose.
 */
#include "Screens.h"

#include <set>

namespace {

TEST(RandomMode, EveryFourthTapSwitchesHalvesAndNoGroupRepeatsBeforeAllWereShown)
{
    Game game;
    open(game, Phase3::scene(), 2.1);
    std::vector<int> zooGroups;
    std::vector<int> farmGroups;
    // 112 taps are 14 turns of 8, four in each half, so each list gets 56 groups: enough for two
    // full rounds of 27 or of 20.
    for (int tap = 0; tap < 112; ++tap) {
        const bool inZoo = tap % 8 < 4;
        // Must stop the test on a mismatch, since the casts below rely on the layer's class.
        ASSERT_EQ(game.sceneName(), inZoo ? "Phase3" : "Phase2") << "after " << tap << " taps";
        if (inZoo)
            zooGroups.push_back(static_cast<Phase3&>(Game::layer()).selectedCharacter());
        else
            farmGroups.push_back(static_cast<Phase2&>(Game::layer()).selectedGroup());
        // An impatient second tap doesn't count.
        for (int times = 0; times < 2; ++times)
            game.tapOn(inZoo ? "pre.png" : "view_Prev.png");
        // Phase3 is replaced 0.8 s after its tap, and a new Phase3 locks touch for 2 s, so a
        // shorter wait than 2.8 s would lose the next tap.
        game->wait(2.9);
    }

    for (const auto& [groups, count] : {std::pair{zooGroups, 27}, {farmGroups, 20}})
        for (const auto round : {groups.begin(), groups.begin() + count})
            EXPECT_EQ(std::set(round, round + count).size(), count);
}

TEST(RandomMode, OnlyTheFirstZooGreets)
{
    Game game;
    // One Game serves both openings, so the variables changed by the first are still changed at
    // the second.
    for (const int greetings : {1, 0}) {
        open(game, Phase3::scene(), 0);
        game->wait(1);
        EXPECT_THAT(game.heard("effect"), Contains("entry effect.mp3").Times(3));
        EXPECT_THAT(game.heard("effect"), Contains(testing::HasSubstr("ABOUT ANIMALS")).Times(greetings));
    }
}

TEST(RandomMode, TheCarrotHopsOnceAndStaysTilted)
{
    Game game;
    open(game, Phase2::scene());
    const Node& carrot = *Game::find("p2_carrot.png");
    for (int tap = 0; tap < 2; ++tap) {
        tapOn(game, carrot);
        game->wait(0.8);
    }
    EXPECT_THAT(game.heard("effect"), Contains("CARROT TAP.mp3").Times(1));
    EXPECT_THAT(game.heard("effect"), Contains("CARROT GO IN.mp3").Times(1));
    EXPECT_EQ(carrot.position(), Vec2(725, 25));
    EXPECT_EQ(carrot.rotation(), 5);
    EXPECT_FALSE(carrot.busy());
}

} // namespace
