/*
 * Taps the trees, birds and rainbow of the play modes and checks their sounds, their movement and
 * their return to rest. Nodes are found by their exact position, so the points in the tables have
 * to equal those in the scenes.
 */
#include "Screens.h"

namespace {

TEST(Scenery, ATreeAnswersWhenAtRestAndKeepsItsSize)
{
    const struct {
        Ref<Scene> (*mode)();
        Vec2 foot;
    } trees[] = {
        {Phase1::scene, {54, 340}},     {Phase1::scene, {954, 380}}, {Phase2::scene, {54, 340}},
        {Phase2::scene, {954, 380}},    {Phase3::scene, {56, 336}},  {Phase3::scene, {79, 547}},
        {Phase3::scene, {950, 379.5f}},
    };
    for (const auto& [mode, foot] : trees) {
        Game game;
        open(game, mode());
        SCOPED_TRACE(game.sceneName() + " at x " + std::to_string(foot.x));
        const Node& tree = nodeAt(foot);
        const Vec2 scale = tree.scale();
        EXPECT_THAT(answerTo(game, tree), Contains("TREE TAP.mp3"));
        // Tapped again 0.05 s after the first tap, while it still moves. The size noted before
        // both taps must be back 0.35 s later, so a second tap can't make the tree grow or shrink
        // for good.
        tapOn(game, tree);
        game->wait(0.35);
        EXPECT_EQ(tree.scale(), scale);
        EXPECT_THAT(answerTo(game, tree), Contains("TREE TAP.mp3"));
    }
}

TEST(Scenery, TheBirdsFlyFromTheirTreeAndComeBack)
{
    const struct {
        Ref<Scene> (*mode)();
        Vec2 foot;
        Vec2 smallBirdBefore;
        Vec2 smallBirdAfter;
    } cases[] = {
        {Phase1::scene, {195, 423}, {196, 485}, {196, 480}},
        {Phase2::scene, {195, 423}, {196, 485}, {196, 485}},
        {Phase3::scene, {174, 426.5f}, {176, 480}, {176, 480}},
    };
    for (const auto& [mode, foot, before, after] : cases) {
        Game game;
        open(game, mode());
        SCOPED_TRACE(game.sceneName());
        const Node& tree = nodeAt(foot);
        const Node& bird = nodeAt(before);
        EXPECT_THAT(answerTo(game, tree), Contains("BIRD TAP.mp3"));
        // `answerTo` has already waited 0.05 s, so the bird is looked for above the screen 1.75 s
        // after the tap, and at its place 2.1 s after it. In Phase1 it lands 5 lower than it sat.
        game->wait(1.7);
        EXPECT_GT(bird.position().y, 768);
        EXPECT_THAT(answerTo(game, tree), Not(Contains("BIRD TAP.mp3")));
        game->wait(0.3);
        EXPECT_EQ(bird.position(), after);
    }
}

TEST(Scenery, ThePaleRainbowGlowsForATap)
{
    for (const auto mode : {Phase1::scene, Phase2::scene, Phase3::scene}) {
        Game game;
        open(game, mode());
        SCOPED_TRACE(game.sceneName());
        const Node& rainbow = *Game::find("rainbow.png");
        EXPECT_EQ(rainbow.opacity(), 100);
        // In the zoo a tree takes the first tap.
        tapOn(game, rainbow);
        tapOn(game, rainbow);
        // Where both taps reach the rainbow, the second must not add another glow to the one that
        // is running.
        EXPECT_EQ(rainbow.actionCount(), 1);
        game->wait(1.2);
        EXPECT_EQ(rainbow.opacity(), 255);
        game->wait(1.7);
        EXPECT_EQ(rainbow.opacity(), 100);
    }
}

} // namespace
