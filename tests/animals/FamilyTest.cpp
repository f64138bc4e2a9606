/*
 * Runs each row of the family table against the real animal, in simulated time. The fixture taps
 * an animal frame by frame and reads its answers from the record of sounds, or from newly started
 * actions if the animal is silent. One test measures the time between answers and compares it with
 * the row; another records how far each node moves while idle, before and after many taps, and
 * compares the two. A last test keeps the table and the list of animal classes in step.
 */
#include "animals/Family.h"
#include "Animals.h"
#include "support/Game.h"

#include <set>

using namespace pellowen;
using namespace testing;

namespace {

constexpr double frame = Engine::frameInterval;
// A lock is exact to the frame. The first touch counts from the frame that brings the animal in, before
// its timers start, so it may come up to two frames late.
constexpr double twoFrames = 2.1 * frame;
constexpr double halfAFrame = 0.5 * frame;

/// The range through which one node moves while its animal idles.
struct Range {
    // Both arrays hold x, y, rotation, and the two scales times 100, in that order.
    std::array<float, 5> low;
    std::array<float, 5> high;
    bool seenShown = false;
    bool seenHidden = false;
    /// Actions that never end stay in the count at all times.
    int loops = 1000;

    Range()
    {
        // The limits start inverted, so the first frame watched sets both.
        low.fill(1e9);
        high.fill(-1e9);
    }
};

class Family : public TestWithParam<Member> {
protected:
    void show(int mode)
    {
        // The record is cleared after the animal appears, so that the sounds compared later are
        // those of the taps alone.
        game_->showAnimal(member_.name, mode);
        game_.forget();
    }

    /// Takes one frame. A silent animal shows that it took the tap by starting to move.
    bool tapIsTaken(Vec2 point)
    {
        if (member_.number != 0) {
            const std::size_t before = game_.heard("effect").size();
            game_->tap(point);
            return game_.heard("effect").size() > before;
        }
        // Read before the touch and again before the frame passes, so that an action which the
        // idle starts during that frame is not taken for an answer.
        const ActionHandle before = ActionList::newest();
        if (Game::layer().touchEnabled())
            Game::layer().touchBegan(point);
        const bool taken = ActionList::newest() != before;
        game_->wait(frame);
        return taken;
    }

    /// Taps the animal in every frame, and gives the time until it answers.
    double timeToNextAnswer()
    {
        // The frame of the answering tap is part of the result, so one call after another measures
        // from tap to tap, which is the lock itself. The box is read afresh for each try because
        // the animal moves. It gives up after 20 s; a missing target gives 0.
        const double start = game_->now();
        const Node* target = Game::find(member_.target);
        while (target && game_->now() < start + 20 && !tapIsTaken(screenBox(*target).centre())) {
        }
        return game_->now() - start;
    }

    // Watches for 20 s. Entry i belongs to node i of the subtree, so two watches compare only
    // while the tree keeps its nodes and their order. Entries already present are widened and not
    // reset, so each watch needs a new vector.
    void watchIdle(std::vector<Range>& ranges)
    {
        const std::vector<Node*> nodes = subtree(Game::layer());
        ranges.resize(nodes.size());
        for (int frames = 0; frames < 20 * 60; ++frames) {
            game_->wait(frame);
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                const Node& node = *nodes[i];
                // In units that make a difference of 1 about equally visible.
                const std::array pose{node.position().x, node.position().y, node.rotation(),
                                      100 * node.scale().x, 100 * node.scale().y};
                Range& range = ranges[i];
                for (std::size_t k = 0; k < pose.size(); ++k) {
                    range.low[k] = std::min(range.low[k], pose[k]);
                    range.high[k] = std::max(range.high[k], pose[k]);
                }
                (node.visible() ? range.seenShown : range.seenHidden) = true;
                // Finite actions come and go: counts of 3, 2 and 4 leave 2 as the most that can be
                // endless.
                range.loops = std::min(range.loops, node.actionCount());
            }
        }
    }

    std::string sound(const std::string& stem) const { return stem + std::to_string(member_.number); }

    const Member& member_ = GetParam();
    Game game_;
};

TEST_P(Family, WaitsForItsFirstTouchThenCyclesItsSoundsUnderItsLocks)
{
    const auto cry = Eq(sound("SFX_Animal_Tap_") + ".mp3");
    const auto name = Eq(sound("CharacterName") + ".mp3");
    // The underscore keeps the numbers apart: without it, the facts of number 24 would also match
    // number 2.
    const auto fact = StartsWith(sound("sndPropAnim") + "_");

    show(1);
    // Each answer starts the lock that the next call measures, so two locks need three answers,
    // and the last cry also shows that the cycle starts again.
    EXPECT_NEAR(timeToNextAnswer(), member_.firstTouch.inLevel, twoFrames);
    EXPECT_NEAR(timeToNextAnswer(), member_.lock.cry, halfAFrame);
    EXPECT_NEAR(timeToNextAnswer(), member_.lock.fact, halfAFrame);
    if (member_.number != 0) {
        EXPECT_THAT(game_.heard("effect"), ElementsAre(cry, fact, cry));
    }

    show(3);
    EXPECT_NEAR(timeToNextAnswer(), member_.firstTouch.elsewhere, twoFrames);
    EXPECT_NEAR(timeToNextAnswer(), member_.lock.cry, halfAFrame);
    EXPECT_NEAR(timeToNextAnswer(), member_.lock.name, halfAFrame);
    EXPECT_NEAR(timeToNextAnswer(), member_.lock.fact, halfAFrame);
    if (member_.number != 0) {
        EXPECT_THAT(game_.heard("effect"), ElementsAre(cry, name, fact, cry));
    } else {
        EXPECT_THAT(game_.heard("effect"), IsEmpty());
    }

    // One second is longer than any first touch outside a level in the table, so a refusal here is
    // due to the place. An animal without a miss must answer even a tap far off the screen.
    show(3);
    game_->wait(1);
    EXPECT_EQ(tapIsTaken(member_.miss.value_or(Vec2{-5000, -5000})), !member_.miss);
}

TEST_P(Family, TellsEveryFactAndComesBackToItsPoseAfterManyQuickTaps)
{
    game_->showAnimal(member_.name, 3);
    // A tap may change a pose for good, so the calm pose is watched both before and after a single tap.
    std::vector<Range> calm;
    watchIdle(calm);
    timeToNextAnswer();
    // Longer than the longest lock in the table, 16.3 s, so the reaction is over before the watch
    // begins.
    game_->wait(20);
    std::vector<Range> tappedOnce;
    watchIdle(tappedOnce);

    // Every third answer is a fact, so 75 taps tell 25, far more than any animal has. The varying
    // pause changes how many refused taps come before the next answer.
    for (int taps = 0; taps < 75; ++taps) {
        timeToNextAnswer();
        game_->wait(taps % 4 * 0.15);
    }
    game_->wait(20);
    std::vector<Range> after;
    watchIdle(after);

    const std::vector<Node*> nodes = subtree(Game::layer());
    ASSERT_EQ(after.size(), calm.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const auto* sprite = dynamic_cast<Sprite*>(nodes[i]);
        const std::string label = sprite ? sprite->file() : nodes[i]->className();
        SCOPED_TRACE(label + ", node " + std::to_string(i));
        // A higher count would mean that taps had piled up a second endless idle. This holds for
        // the strays too, so it comes before they are skipped.
        EXPECT_LE(after[i].loops, std::max(calm[i].loops, tappedOnce[i].loops));
        if (std::ranges::count(member_.strays, label) > 0)
            continue;
        // Fails only if the node was seen in this state both before and after the single tap. A
        // part that one tap hides for good, like the rat's dummy hand, may stay hidden.
        EXPECT_TRUE(!calm[i].seenShown || after[i].seenShown || !tappedOnce[i].seenShown) << "stays hidden";
        EXPECT_TRUE(!calm[i].seenHidden || after[i].seenHidden || !tappedOnce[i].seenHidden) << "stays shown";
        for (std::size_t k = 0; k < after[i].low.size(); ++k) {
            SCOPED_TRACE((std::array{"x", "y", "rotation", "scale x", "scale y"}[k]));
            // If x spans 10 to 20 before the tap and 15 to 30 after it, then 9 to 31 is allowed
            // here.
            EXPECT_GE(after[i].low[k], std::min(calm[i].low[k], tappedOnce[i].low[k]) - 1);
            EXPECT_LE(after[i].high[k], std::max(calm[i].high[k], tappedOnce[i].high[k]) + 1);
        }
    }

    std::set<std::string> facts;
    for (const std::string& file : game_.heard("effect")) {
        if (file.starts_with("sndPropAnim"))
            facts.insert(file);
    }
    // The set counts a repeated fact once.
    EXPECT_THAT(facts, SizeIs(member_.facts));
    EXPECT_THAT(game_.heard("missing"), IsEmpty());
    EXPECT_THAT(game_->loopingEffects(), IsEmpty());
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Animals, Family, ValuesIn(family), [](const auto& test) { return test.param.name; });

TEST(FamilyTable, HasARowForEveryClass)
{
    std::vector<std::string> classes;
    for (const AnimalClass& animal : animalClasses())
        classes.emplace_back(animal.name);
    std::vector<std::string> rows;
    for (const Member& member : family)
        rows.push_back(member.name);
    // Order is free, but a missing, surplus or repeated row fails.
    EXPECT_THAT(rows, UnorderedElementsAreArray(classes));
}

} // namespace
