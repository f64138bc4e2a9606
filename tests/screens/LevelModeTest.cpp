/*
 * Plays the level screen as a user would and checks the arrows, the sounds on entering, the name
 * label and the bee. The level is chosen through the global P1Which_Level before the scene is
 * opened, and answers are read from the game's recorded events. Many checks sit just before and
 * just after a moment when something unlocks or ends, so the waits and their order carry the
 * meaning.
 */
#include "Screens.h"
#include "platform/Settings.h"

namespace {

const Vec2 nextArrow{982, 300};
const Vec2 previousArrow{70, 300};

TEST(LevelMode, TheArrowsStepOnceAndWrapOnlyForwards)
{
    // From 76, the last level, forwards leads to 1, but backwards from 1 leads nowhere.
    const struct {
        int from;
        Vec2 arrow;
        int to;
    } steps[] = {{1, nextArrow, 2},     {75, nextArrow, 76},   {76, nextArrow, 1},
                 {2, previousArrow, 1}, {1, previousArrow, 1}, {76, previousArrow, 75}};
    for (const auto& [from, arrow, to] : steps) {
        Game game;
        P1Which_Level = from;
        open(game, Phase1::scene(), 0.4);
        game->tap(arrow);
        // The second tap comes while the first is being carried out and must not count, so 1
        // becomes 2 and not 3. Where the level doesn't change, no scene may be entered either.
        game->tap(arrow);
        game->wait(0.2);
        EXPECT_EQ(P1Which_Level, to);
        EXPECT_EQ(game.heard("scene").size(), from == to ? 0 : 1);
    }
}

TEST(LevelMode, TheFirstLevelGreetsAndLaterOnesCryAndSayTheName)
{
    Game game;
    game->showLevel(39);
    game->wait(3);
    EXPECT_THAT(game.heard("effect"),
                ElementsAre("entry effect.mp3", "ITS TIME TO LEARN ABOUT ANIMALS.mp3", "word entry.mp3"));

    // The same level is shown again with the record cleared, so the different sounds come from
    // this being a later visit and not from the level.
    game.forget();
    game->showLevel(39);
    const double start = game->now();
    game->wait(3);
    std::vector<std::pair<std::string, int>> tenths;
    // Times are rounded to tenths of a second after the request, so 13 means the name is said
    // about 1.3 seconds in.
    for (const rehearse::Event& event : game.events())
        if (event.kind == "effect")
            tenths.emplace_back(event.name, std::lround((event.t - start) * 10));
    using testing::Pair;
    EXPECT_THAT(tenths, ElementsAre(Pair("entry effect.mp3", 2), Pair("SFX_Animal_Tap_80.mp3", 5),
                                    Pair("word entry.mp3", 6), Pair("CharacterName80.mp3", 13)));
}

TEST(LevelMode, TheVisibleLabelSaysTheNameOnceItIsFree)
{
    for (const bool english : {true, false}) {
        Game game;
        settings().storeBool("IsLocalAppLanguage", true);
        // 13 is English and uses the bitmap label, while 2 uses the system label. The other label
        // is present too, but at opacity 0.
        settings().storeInt("MyMultiLanguageID", english ? 13 : 2);
        P1Which_Level = 17;
        open(game, Phase1::scene(), 2.3);
        const Node& label = *Game::find(english ? "BitmapLabel" : "SystemLabel");
        EXPECT_EQ(label.opacity(), 255);
        EXPECT_EQ(Game::find(english ? "SystemLabel" : "BitmapLabel")->opacity(), 0);
        // At 2.3 seconds the label is still locked, and 0.2 later it is free. Its first answer
        // locks it again, so a tap right after that doesn't repeat the name.
        EXPECT_THAT(answerTo(game, label), IsEmpty());
        game->wait(0.2);
        EXPECT_THAT(answerTo(game, label), Contains("CharacterName17.mp3"));
        EXPECT_THAT(answerTo(game, label), Not(Contains("CharacterName17.mp3")));
    }
}

TEST(LevelMode, TheBeeBuzzesForItsVisitAndNeverBeyondItsScreen)
{
    Game game;
    // No animal stands in the way on a level beyond the roster.
    P1Which_Level = 77;
    open(game, Phase1::scene());
    const Node& flower = *Game::find("falawer .png");
    EXPECT_THAT(answerTo(game, flower), ElementsAre("BEE.mp3"));
    // The visit ends between 7.3 and 7.6 seconds after the tap. The flower stays silent a little
    // longer than the buzzing lasts and answers again after another 0.6.
    game->wait(7.3);
    EXPECT_THAT(game->loopingEffects(), ElementsAre("BEE.mp3"));
    EXPECT_THAT(game.heard("missing"), IsEmpty());
    game->wait(0.3);
    EXPECT_THAT(answerTo(game, flower), IsEmpty());
    EXPECT_THAT(game->loopingEffects(), IsEmpty());

    game->wait(0.6);
    EXPECT_THAT(answerTo(game, flower), ElementsAre("BEE.mp3"));
    // Leaves while the bee is buzzing, and with a wait of 0: the loop must stop with the change of
    // screen and not when the visit would have ended.
    open(game, Phase3::scene(), 0);
    EXPECT_THAT(game->loopingEffects(), IsEmpty());
}

} // namespace
