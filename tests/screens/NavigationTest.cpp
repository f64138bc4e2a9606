/*
 * Plays the game from screen to screen and checks which scene comes up, when touch and the back
 * key answer, and how a banner request resizes the layer. Making a Game puts the process-wide
 * variables back. `open` then puts a screen in place and clears the events, so that `heard` tells
 * only of what followed. Times count from that opening or from a press, and many waits stop just
 * short of a limit and then go just past it.
 */
#include "Screens.h"
#include "render/Image.h"
#include "scene/Menu.h"

#include <sstream>

namespace {

const Vec2 homeItem{62.4f, 703};
const Vec2 previousModeArrow{142.4f, 703};
const Vec2 nextModeArrow{969.6f, 703};

TEST(Navigation, TheRoadLeadsThroughAllModesAndBackWithNothingMissing)
{
    Game game;
    const auto tapThenWait = [&](const std::string& file) {
        game.tapOn(file);
        game->wait(4);
    };
    game->wait(3);
    tapThenWait("Start_play.png");
    tapThenWait("Second_lvl2.png");
    tapThenWait("PreBtn.png");
    // PreBtn.png has led to Phase3. The first three of these taps build Phase3 again and the
    // fourth leads to Phase2, which makes the four Phase3 entries in a row in the list below.
    for (int tap = 0; tap < 4; ++tap)
        tapThenWait("pre.png");
    tapThenWait("NextBtn.png");
    game.tapOn("Setting_2_1.png");
    game->wait(5);
    tapThenWait("Second_Lvl1.png");
    game->perform("back");
    game->wait(4);
    tapThenWait("Second_Back.png");

    EXPECT_THAT(game.heard("scene"), ElementsAre("SplashScreen", "Start_Screen", "Second_Screen", "Phase1",
                                                 "Phase3", "Phase3", "Phase3", "Phase3", "Phase2", "Phase1",
                                                 "Second_Screen", "Phase3", "Second_Screen", "Start_Screen"));
    EXPECT_THAT(game.heard("missing"), IsEmpty());
    EXPECT_EQ(game.heard("music").back(), "MAIN SCREEN.mp3");
}

struct ScreenCase {
    const char* name;
    Ref<Scene> (*scene)();
    // Seconds from the opening until the layer takes touches.
    double touchLock;
    const char* backLeadsTo;
};

const ScreenCase screens[] = {
    {"Start_Screen", Start_Screen::scene, 2, "Start_Screen"},
    {"Second_Screen", Second_Screen::scene, 2, "Start_Screen"},
    {"Phase1", Phase1::scene, 0.3, "Second_Screen"},
    {"Phase2", Phase2::scene, 0.3, "Second_Screen"},
    {"Phase3", Phase3::scene, 2, "Second_Screen"},
};

TEST(Navigation, EveryScreenUnlocksTouchAndThenTheBackKey)
{
    for (const ScreenCase& screen : screens) {
        SCOPED_TRACE(screen.name);
        Game game;
        // The first two probes lie 0.05 s before and after the end of the touch lock. The wait of
        // 2.85 less the lock then brings each screen to 2.9 s, and 0.15 more to 3.05, so the back
        // key has to come on between those two. Phase1 is thus probed at 0.25, 0.35, 2.9 and 3.05
        // s.
        open(game, screen.scene(), screen.touchLock - 0.05);
        const auto* menu = static_cast<Menu*>(Game::find("Menu"));
        EXPECT_FALSE(Game::layer().touchEnabled());
        // A screen without a menu passes both menu checks, as `find` then gives null.
        EXPECT_FALSE(menu && menu->enabled());
        game->wait(0.1);
        EXPECT_TRUE(Game::layer().touchEnabled());
        EXPECT_TRUE(!menu || menu->enabled());

        game->wait(2.85 - screen.touchLock);
        EXPECT_FALSE(Game::layer().backKeyEnabled());
        game->wait(0.15);
        game->perform("back");
        game->wait(1.2);
        EXPECT_EQ(game.sceneName(), screen.backLeadsTo);
    }
}

TEST(Navigation, EveryPressLocksTouchForItsTimeOrUntilTheScreenIsReplaced)
{
    const struct {
        const char* press;
        Ref<Scene> (*scene)();
        double pressedAt;
        double lock;
        // True where another scene ends the lock, false where the same screen takes touches again.
        bool untilReplaced;
        bool backKeyStaysOn;
    } presses[] = {
        {"Start_soundon.png", Start_Screen::scene, 3.1, 2, false, true},
        {"Setting_4_1.png", Start_Screen::scene, 3.1, 1, false, true},
        {"Start_play.png", Start_Screen::scene, 3.1, 0.5, true, false},
        {"Second_Back.png", Second_Screen::scene, 3.1, 0.2, true, false},
        {"Second_Lvl1.png", Second_Screen::scene, 3.1, 0.5, true, false},
        {"Second_lvl2.png", Second_Screen::scene, 3.1, 0.5, true, false},
        // Each arrow is pressed so that the back key's timer would come within the lock.
        {"pre.png", Phase1::scene, 2.95, 0.1, true, false},
        {"view_Prev.png", Phase2::scene, 2.5, 0.6, true, false},
        {"pre.png", Phase3::scene, 2.5, 0.8, true, false},
    };
    // Probes keep clear of the frame in which the lock ends, which depends on when a timer starts counting.
    const double margin = 2 * Engine::frameInterval;
    for (const auto& [press, scene, pressedAt, lock, untilReplaced, backKeyStaysOn] : presses) {
        Game game;
        open(game, scene(), pressedAt);
        SCOPED_TRACE(std::string(press) + " on " + game.sceneName());
        // Shares ownership of the layer, so that it can still be asked after its scene has been
        // replaced, even if that happens too early.
        const Ref<Node> screen = Game::layer().shared_from_this();
        auto& layer = static_cast<Layer&>(*screen);
        const auto* menu = static_cast<Menu*>(Game::find("Menu"));
        const Scene* before = sceneManager().running();
        game.tapOn(press);

        // Everything must still hold two frames before the lock ends. The next wait is four frames
        // long and so goes to two frames after it.
        game->wait(lock - margin);
        EXPECT_EQ(sceneManager().running(), before);
        EXPECT_FALSE(layer.touchEnabled());
        // An arrow has to keep the back key's timer from taking effect: pre.png on Phase3, pressed
        // at 2.5 s, is probed shortly before 3.3 s, when an untouched screen would have its back
        // key on.
        EXPECT_EQ(layer.backKeyEnabled(), backKeyStaysOn);
        EXPECT_FALSE(menu && menu->enabled());
        game->wait(2 * margin);
        if (untilReplaced)
            EXPECT_NE(sceneManager().running(), before);
        else
            EXPECT_TRUE(layer.touchEnabled());
    }
}

TEST(Navigation, TheBannerShrinksAScreenAwayFromItsEdge)
{
    for (const ScreenCase& screen : screens) {
        SCOPED_TRACE(screen.name);
        const std::string name = screen.name;
        Game game;
        open(game, screen.scene(), 0);
        // Compares the layer's box on the screen, so it sees scale and place together. The width
        // has to be the same at every check; only the bottom and top edges move.
        const auto expectBand = [](float bottom, float top) {
            const Rect box = screenBox(Game::layer());
            EXPECT_NEAR(box.origin.y, bottom, 0.01);
            EXPECT_NEAR(box.origin.y + box.size.y, top, 0.01);
            EXPECT_NEAR(box.size.x, 819.2, 0.01);
        };
        // A level answers a request with its full height.
        const float band = name == "Phase1" ? 0 : 76.8f;

        // The sign chooses the edge: 89 lifts the bottom to 76.8, and -91 puts the bottom back at
        // 0 and lowers the top to 768 - 76.8 = 691.2.
        game->perform("banner 89");
        game->wait(0.6);
        expectBand(band, 768);
        game->perform("banner -91");
        game->wait(0.6);
        expectBand(0, 768 - band);

        // Only the title screen forgets the banner when it is built again.
        open(game, screen.scene(), 0);
        // Phase1 too comes up with a height of 691.2, although it answered the requests themselves
        // with its full height.
        expectBand(0, name == "Start_Screen" ? 768 : 691.2f);
    }
}

TEST(Navigation, ABannerRequestDuringATransitionReachesTheArrivingScreen)
{
    // Each leaving screen still polls for the request while the circle fade runs: the mode selection on the
    // way to the zoo, the title screen, and a level left by the back key.
    const struct {
        const char* road;
        const char* arriving;
    } cases[] = {
        {"wait 3\ntap 504 256\nwait 4\ntap 300 350\nwait 0.9", "Phase3"},
        {"wait 3\ntap 504 256\nwait 0.9", "Second_Screen"},
        {"wait 3\ntap 504 256\nwait 4\ntap 720 350\nwait 5\nback\nwait 0.4", "Second_Screen"},
    };
    for (const auto& [road, arriving] : cases) {
        SCOPED_TRACE(road);
        Game game;
        std::istringstream lines(road);
        for (std::string line; std::getline(lines, line);)
            game->perform(line);
        // The last wait of each road ends while the scenes change. On the title screen, for
        // example, a tap on play replaces the scene after about 0.5 s, and the request comes at
        // 0.9 s.
        game->perform("banner 49");
        game->wait(3);
        EXPECT_EQ(game.sceneName(), arriving);
        // A request of 49 gives half the height, as 89 gives 691.2 / 768 = 0.9 in the test above.
        EXPECT_FLOAT_EQ(Game::layer().scale().y, 0.5f);
    }
}

/// The ends of every fourth row of the picture's opaque part, where it would first stick out of its hit
/// shapes, and points between them.
std::vector<Vec2> opaqueSpots(const Image& image)
{
    // A column outside the picture counts as transparent, so an opaque pixel at the left or right
    // border is an end of its row. The alpha is the last of a pixel's four bytes.
    const auto opaque = [&](int x, int y) {
        return x >= 0 && x < image.width && image.pixels[(y * image.width + x) * 4 + 3] > 127;
    };
    std::vector<Vec2> spots;
    // Besides the ends of each opaque run, every 64th column is taken within it. Image rows count
    // from the top but the node's y from the bottom, hence the flip; the half leads to the pixel's
    // middle. In a picture 100 high, row 0 gives y 99.5.
    for (int y = 0; y < image.height; y += 4)
        for (int x = 0; x < image.width; ++x)
            if (opaque(x, y) && (x % 64 == 0 || !opaque(x - 1, y) || !opaque(x + 1, y)))
                spots.push_back(Vec2(x, image.height - 1 - y) + 0.5f);
    return spots;
}

TEST(ModeSelection, EveryOpaqueSpotOfAPictureChoosesItsMode)
{
    for (const auto& [file, mode] : {std::pair{"Second_Lvl1.png", "Phase3"}, {"Second_lvl2.png", "Phase1"}}) {
        Game game;
        open(game, Second_Screen::scene());
        Node& picture = *Game::find(file);
        // No frame passes between the touches; the chosen picture is the one that starts to move.
        for (Vec2 spot : opaqueSpots(Image::load(file).value())) {
            Game::layer().touchBegan(transformed(picture.toScreen(), spot));
            ASSERT_TRUE(picture.busy()) << file << " at " << spot.x << ", " << spot.y;
            // Without this the picture would stay busy from the first hit, and a later spot that
            // misses would pass unnoticed.
            picture.stopActions();
        }
        game->wait(1.6);
        EXPECT_EQ(game.sceneName(), mode);
    }
}

TEST(ModeSelection, AnEarlyChoiceKeepsTheBackKeyOff)
{
    Game game;
    // The choice at 2.7 s takes about 0.5 s to replace the screen, so the back key at 3.1 s comes
    // after its usual time but before the change. Only the chosen mode may follow.
    open(game, Second_Screen::scene(), 2.7);
    game.tapOn("Second_lvl2.png");
    game->wait(0.4);
    game->perform("back");
    game->wait(3);
    EXPECT_THAT(game.heard("scene"), ElementsAre("Phase1"));
    EXPECT_THAT(game.heard("music"), ElementsAre("LEVEL SCREEN.mp3"));
}

TEST(SettingsPanel, EachModeShowsOnlyTheArrowToTheOther)
{
    const struct {
        Ref<Scene> (*mode)();
        Vec2 absentArrow;
        Vec2 arrow;
        const char* leadsTo;
    } cases[] = {
        {Phase1::scene, nextModeArrow, previousModeArrow, "Phase3"},
        {Phase2::scene, previousModeArrow, nextModeArrow, "Phase1"},
        {Phase3::scene, previousModeArrow, nextModeArrow, "Phase1"},
    };
    for (const auto& [mode, absentArrow, arrow, leadsTo] : cases) {
        Game game;
        open(game, mode());
        game->tap(absentArrow);
        game->wait(2);
        EXPECT_THAT(game.heard("scene"), IsEmpty());
        game->tap(arrow);
        // The second tap comes before the mode has changed and must not start another change or
        // its music.
        game->tap(arrow);
        game->wait(1.6);
        EXPECT_THAT(game.heard("scene"), ElementsAre(leadsTo));
        EXPECT_THAT(game.heard("music"), ElementsAre("LEVEL SCREEN.mp3"));
    }
}

TEST(SettingsPanel, HomeEndsTheModesInputAndTimers)
{
    Game game;
    // Has to stand between the Game, whose constructor resets this variable, and the building of
    // the scene.
    isFirstTime = 0;
    open(game, Phase1::scene(), 1);
    game->tap(homeItem);
    game->tap(previousModeArrow);
    game.tapOn("pre.png");
    // The change comes between 2.2 and 2.4 s after the tap on home. The two taps that follow home
    // would have led to Phase3 sooner if they still counted.
    game->wait(2.2);
    EXPECT_THAT(game.heard("scene"), IsEmpty());
    game->wait(0.2);
    EXPECT_THAT(game.heard("scene"), ElementsAre("Second_Screen"));
    // Neither the name that was due nor a second click.
    EXPECT_THAT(game.heard("effect"), ElementsAre("Other button.mp3"));
}

} // namespace
