/*
 * Checks the title screen's two sound toggles, its four figures and its board: what a tap starts,
 * how long further taps are ignored, and the state that is left. Most tests tap through a Game.
 * The one on volumes runs an engine of its own, because it has to listen in place of the speaker.
 */
#include "GameApp.h"
#include "Screens.h"

namespace {

TEST(TitleScreen, ATogglesLockHoldsAndItsPictureOutlivesTheScreen)
{
    const struct {
        const char* on;
        const char* off;
        // A reference, so that the checks read the variable as it is after each tap.
        const int& flag;
        double lock;
    } toggles[] = {
        {"Start_soundon.png", "Start_soundoff.png", isBackground_SoundOn, 2},
        {"Setting_4_1.png", "Setting_4_2.png", isEffect_SoundOn, 1},
    };
    for (const auto& [on, off, flag, lock] : toggles) {
        SCOPED_TRACE(on);
        Game game;
        open(game, Start_Screen::scene());
        game.tapOn(on);
        game->wait(lock - 0.1);
        // Tapped 0.1 s before the lock ends, it must change nothing; tapped 0.05 s after the end,
        // it switches back. For the music these are 1.9 and 2.05 s. The ignored tap is silent too,
        // hence two sounds for three taps.
        game.tapOn(off);
        EXPECT_EQ(flag, 0);
        game->wait(0.15);
        game.tapOn(off);
        EXPECT_EQ(flag, 1);
        EXPECT_THAT(game.heard("effect"), ElementsAre("Other button.mp3", "Other button.mp3"));

        game->wait(lock + 0.1);
        game.tapOn(on);
        open(game, Start_Screen::scene());
        EXPECT_TRUE(Game::find(off));
    }
}

TEST(TitleScreen, EachToggleSetsItsOwnVolume)
{
    struct : Speaker {
        void setMusicVolume(float volume) override { volumes.first = volume; }
        void setEffectsVolume(float volume) override { volumes.second = volume; }
        std::pair<float, float> volumes{1, 1};
    } speaker;
    // The engine is given the speaker's address, so the speaker is declared first and outlives it.
    Engine engine({.assetFolder = STOCK_PACK, .speaker = &speaker});
    engine.setSurfaceSize(1024, 768);
    // There is no Game here to put these back, so an earlier test could have left them off.
    isBackground_SoundOn = isEffect_SoundOn = 1;
    engine.launch(std::make_unique<GameApp>());
    const auto volumesAfterTapOn = [&](const std::string& file) {
        // Gives the screen time to arrive and to unlock, and later lets the lock of the previous
        // toggle run out.
        for (int frame = 0; frame < 180; ++frame)
            engine.advance(Engine::frameInterval);
        const Vec2 point = screenBox(*Game::find(file)).centre();
        for (TouchPhase phase : {TouchPhase::began, TouchPhase::ended})
            engine.touch(phase, 0, {point.x, 768 - point.y});
        engine.advance(Engine::frameInterval);
        return speaker.volumes;
    };

    EXPECT_EQ(volumesAfterTapOn("Start_soundon.png"), std::pair(0.0f, 1.0f));
    EXPECT_EQ(volumesAfterTapOn("Setting_4_1.png"), std::pair(0.0f, 0.0f));
    EXPECT_EQ(volumesAfterTapOn("Start_soundoff.png"), std::pair(1.0f, 0.0f));
    EXPECT_EQ(volumesAfterTapOn("Setting_4_2.png"), std::pair(1.0f, 1.0f));
}

TEST(TitleScreen, AFigureAndItsShadowAnswerATapAndThenIdleAgain)
{
    const struct {
        Vec2 position;
        const char* tap;
        const char* idle;
        double busy;
    } figures[] = {
        {{722, 283}, "Tap_EB", "Idle_EB", 2},
        {{251, 236}, "Speak", "Idle_new", 3},
        {{209, 55}, "Tap", "Idle_EB", 5},
        {{908, 101}, "dance", "Idle_EB", 2},
    };
    for (const auto& [position, tap, idle, busy] : figures) {
        SCOPED_TRACE(tap);
        Game game;
        open(game, Start_Screen::scene());
        // A reference cast throws if another kind of node stands there, so a wrong position can't
        // pass.
        auto& figure = dynamic_cast<Skeleton&>(nodeAt(position));
        auto& shadow = dynamic_cast<Skeleton&>(*figure.children().at(0));
        tapOn(game, figure);
        EXPECT_EQ(figure.animation(mainTrack), tap);
        EXPECT_EQ(shadow.animation(mainTrack), tap);
        game->wait(busy - 0.1);
        tapOn(game, figure);
        // The tap 0.1 s before the end of the busy time must not add a second action to the
        // running one.
        EXPECT_EQ(figure.actionCount(), 1);
        game->wait(0.15);
        EXPECT_EQ(figure.opacity(), 255);
        game->wait(3);
        EXPECT_EQ(figure.animation(mainTrack), idle);
        EXPECT_EQ(shadow.animation(mainTrack), idle);
        EXPECT_THAT(game.heard("missing"), IsEmpty());
    }
}

TEST(TitleScreen, TheBoardSpeaksOnceUntilItIsBackInPlace)
{
    Game game;
    // The board is still dropping.
    open(game, Start_Screen::scene(), 2.05);
    const Node& board = *Game::find("Title_back.png");
    EXPECT_THAT(answerTo(game, board), ElementsAre("PELLOWEN.mp3"));
    // With the 0.05 s that each `answerTo` waits, the board is tapped again 1.35 s after the first
    // tap, when it must be silent, and 1.5 s after it, when it is back and speaks.
    game->wait(1.3);
    EXPECT_THAT(answerTo(game, board), IsEmpty());
    game->wait(0.1);
    EXPECT_NEAR(board.position().x, 513, 0.01);
    EXPECT_NEAR(board.position().y, 616, 0.01);
    EXPECT_THAT(answerTo(game, board), ElementsAre("PELLOWEN.mp3"));
}

} // namespace
