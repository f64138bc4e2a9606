/*
 * Plays an hour of game time with random touches, key presses, app switches and level jumps, and
 * checks after each minute that the game comes to rest and still takes input. The dice and the
 * game share one seed, so that a failing run can be repeated. The state of four fingers is kept
 * between steps, which keeps the touch phases in a valid order: a finger must begin before it
 * moves, ends or is cancelled.
 */
#include "Animals.h"
#include "BannerRescale.h"
#include "support/Game.h"

#include <random>
#include <set>

using namespace pellowen;
using namespace testing;

namespace {

/// A child who does anything at any moment. PELLOWEN_SEED=N plays, or repeats, another hour.
class SmallHands : public Test {
protected:
    static std::uint32_t chosenSeed()
    {
        const char* seed = std::getenv("PELLOWEN_SEED");
        // A value that is no number makes std::stoul throw, so a mistyped seed fails the test
        // rather than playing another run.
        return seed ? std::stoul(seed) : 1;
    }

    // Gives 0 to limit - 1; the limit must be positive.
    int below(int limit) { return static_cast<int>(dice_() % limit); }

    /// Anywhere, or on something that is drawn, or now and then on a button.
    Vec2 somePoint()
    {
        constexpr std::array buttons{
            "Start_play.png", "Start_soundon.png", "Start_soundoff.png", "Second_Lvl1.png", "Second_lvl2.png",
            "pre.png",        "view_Prev.png",     "Setting_2_1.png",    "PreBtn.png",      "NextBtn.png"};
        // A 0 tries a button, and if that button isn't on the screen it falls through to the free
        // point. That point reaches from -38 to 1061 across and from -36 to 803 up, a little
        // beyond a 1024 by 768 screen. From 5 on, the middle of some node is taken.
        const int wish = below(10);
        if (const Node* button = wish == 0 ? Game::find(buttons[below(buttons.size())]) : nullptr)
            return screenBox(*button).centre();
        if (wish < 5)
            return {below(1100) - 38, below(840) - 36};
        const std::vector<Node*> nodes = subtree(*sceneManager().running());
        return screenBox(*nodes[below(static_cast<int>(nodes.size()))]).centre();
    }

    void doSomething()
    {
        // Out of 1000, 800 go to touches, 4 each to the back key and to leaving the app, 92 to
        // returning to it, 6 to rescaling and 3 to a level; the other 91 do nothing. Returning is
        // far likelier than leaving, so the game seldom stays in the background for long.
        const int whim = below(1000);
        if (whim < 800) {
            const long finger = below(4);
            // The reference keeps the finger's last point, so a lift or a cancel happens where the
            // finger was.
            Vec2& point = fingers_[finger];
            if (down_.insert(finger).second) {
                game_->touch(TouchPhase::began, finger, point = somePoint());
            } else if (whim < 100) {
                game_->touch(TouchPhase::moved, finger, point = somePoint());
            } else {
                game_->touch(whim < 120 ? TouchPhase::cancelled : TouchPhase::ended, finger, point);
                down_.erase(finger);
            }
        } else if (whim < 804) {
            game_->host().backKey();
        } else if (whim < 808) {
            game_->host().enterBackground();
        } else if (whim < 900) {
            game_->host().enterForeground();
        } else if (whim < 906) {
            requestRescale(std::array{"89", "-91", "99", "99", "99", "-1", "", "99999999999"}[below(8)]);
        } else if (whim < 909) {
            game_->showLevel(1 + below(76));
        }
    }

    void expectCalmAndAnswering()
    {
        // A whim may have left the game in the background or rescaled. Both are put right first,
        // and the 20 seconds let sounds and movements run out.
        game_->host().enterForeground();
        requestRescale("99");
        game_->wait(20);
        EXPECT_THAT(game_->loopingEffects(), IsEmpty());
        ASSERT_TRUE(sceneManager().takesInput());
        EXPECT_TRUE(Game::layer().touchEnabled() && Game::layer().backKeyEnabled()) << game_.sceneName();
        for (const auto& child : Game::layer().children()) {
            // The class name decides whether the child is an animal; the cast to Layer below
            // relies on it.
            if (std::ranges::count(animalClasses(), child->className(), &AnimalClass::name) > 0) {
                EXPECT_TRUE(static_cast<Layer&>(*child).touchEnabled() && !child->busy())
                    << child->className();
            }
        }
    }

    // Members are initialised in the order they are declared, so the seed has to come before the
    // dice and the game that use it.
    const std::uint32_t seed_ = chosenSeed();
    std::mt19937 dice_{seed_};
    Game game_{{.seed = seed_}};
    std::set<long> down_;
    std::array<Vec2, 4> fingers_{};
};

TEST_F(SmallHands, PlayForAnHour)
{
    // Said first, since a crash leaves no time for it.
    std::cout << "To repeat this run, set PELLOWEN_SEED=" << seed_ << std::endl;
    for (int minute = 0; minute < 60 && !HasFailure(); ++minute) {
        for (const double end = game_->now() + 60; game_->now() < end;) {
            doSomething();
            // Waits 0 to 7 frames; with 0, several things happen within the same frame.
            game_->wait(below(8) * Engine::frameInterval);
            game_->host().fillBatch();
        }
        expectCalmAndAnswering();
    }
    // Shows that the hour was not spent on a single screen: chance must have led to all five.
    EXPECT_THAT(game_.heard("scene"),
                IsSupersetOf({"Start_Screen", "Second_Screen", "Phase1", "Phase2", "Phase3"}));
    EXPECT_THAT(game_.heard("missing"), IsEmpty());
}

} // namespace
