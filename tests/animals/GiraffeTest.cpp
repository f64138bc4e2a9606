/*
 * Samples the giraffe at fixed beats after a tap, to check the order of its steps and whether
 * blinking can return after a calm spell.
 */
#include "support/Game.h"

namespace {

TEST(Giraffe, OneTapWalksFourStepsOnAlternateLegs)
{
    Game game;
    game->showAnimal("Giraffe", 3);
    game->wait(0.1);
    game.tapOn("Giraffe_Body.png");
    game->wait(0.2);

    std::string steps;
    for (int beat = 0; beat < 6; ++beat) {
        const bool near = Game::find("Giraffe_Front_L1_part2.png")->rotation() < -5;
        const bool far = Game::find("Giraffe_Front_L2_part2.png")->rotation() < -5;
        // A leg counts as lifted below -5 degrees. Both or neither give a dash, so four steps and
        // then rest read 1212--.
        steps += near == far ? '-' : near ? '1' : '2';
        game->wait(0.4);
    }
    EXPECT_EQ(steps, "1212--");
}

TEST(Giraffe, EachTapDecidesAnewWhetherItGoesOnBlinking)
{
    Game game;
    game->showAnimal("Giraffe", 3);
    game->wait(0.1);
    const auto* lid = Game::find("Giraffe_blink.png");

    std::string moods;
    for (int taps = 0; taps < 30; ++taps) {
        game.tapOn("Giraffe_Body.png");
        game->wait(5);
        bool blinked = false;
        for (int looks = 0; looks < 20; ++looks) {
            game->wait(0.1);
            blinked |= lid->visible();
        }
        moods += blinked ? 'b' : '-';
    }
    // If one calm round ended the blinking for good, no b could follow a dash.
    EXPECT_THAT(moods, testing::HasSubstr("-b"));
}

} // namespace
