/*
 * Visits the levels and the zoo and farm groups in roster order and taps each animal until it has
 * told its fact. For groups it also checks that the animals end up where the roster puts them.
 * Events pile up in the game until they are forgotten, so every visit closes with a check for
 * missing files that clears them as well.
 */
#include "game/Tour.h"
#include "FarmRoster.h"
#include "LevelRoster.h"
#include "ZooRoster.h"
#include "animals/Family.h"
#include "support/Game.h"

using namespace pellowen;
using namespace testing;

namespace {

class Tour : public Test {
protected:
    /// Taps the animal from its first frame on, entry included, until it has gone through its sound cycle.
    void tapThroughCycle(std::string_view name)
    {
        SCOPED_TRACE(name);
        const auto member = std::ranges::find(family, name, &Member::name);
        ASSERT_NE(member, family.end());
        const std::string number = std::to_string(member->number);
        // Expires when the screen is left. The raw target pointer is used again in each turn of
        // the loop, so the check for this has to come first.
        const std::weak_ptr<Node> screen = Game::layer().weak_from_this();
        const Node* target = Game::find(member->target);
        ASSERT_TRUE(target);

        // Clear of the arrows and of the panel, which would end the visit.
        constexpr Rect reach{{110, 0}, {790, 650}};
        // The underscore keeps numbers apart: for animal 1, the name can't match a sound of animal
        // 17.
        const auto toldFact = Contains(StartsWith("sndPropAnim" + number + "_"));
        // The minute is game time, so an animal that never tells its fact fails the test instead
        // of looping for ever.
        for (const double end = game_->now() + 60; !Value(game_.heard("effect"), toldFact);) {
            ASSERT_LT(game_->now(), end);
            // Worked out anew on each turn, since the animal may be moving. While it is out of
            // reach, time passes without a tap.
            const Vec2 point = screenBox(*target).centre();
            if (reach.contains(point))
                game_->tap(point);
            game_->wait(0.1);
            ASSERT_FALSE(screen.expired());
        }
        EXPECT_THAT(game_.heard("effect"),
                    IsSupersetOf({"SFX_Animal_Tap_" + number + ".mp3", "CharacterName" + number + ".mp3"}));
    }

    template <class Roster>
    void visitGroups(const Roster& roster, void (*showGroup)(int))
    {
        // Groups are numbered from 1, as the arrays behind showGroup are indexed.
        for (int number = 1; const auto& group : roster) {
            SCOPED_TRACE("group " + std::to_string(number));
            showGroup(number++);
            // The switch happens at the next frame; without this wait, the layer of the previous
            // screen would be searched for the animal.
            game_->wait(Engine::frameInterval);
            for (const auto& row : group)
                tapThroughCycle(row.animal);
            // Tapped animals may still be moving, so they get time to settle before their places
            // are compared.
            game_->wait(20);
            for (const auto& row : group) {
                const Node* animal = Game::find(std::string(row.animal));
                ASSERT_TRUE(animal);
                EXPECT_NEAR(animal->position().x, row.position.x, 0.5) << row.animal;
                EXPECT_NEAR(animal->position().y, row.position.y, 0.5) << row.animal;
                EXPECT_NEAR(animal->scale().y, row.scale, 0.001) << row.animal;
            }
            expectNothingMissing();
        }
    }

    void expectNothingMissing()
    {
        EXPECT_THAT(game_.heard("missing"), IsEmpty());
        // Old sounds would otherwise meet the end condition of tapThroughCycle when an animal
        // comes up again.
        game_.forget();
    }

    Game game_;
};

TEST_F(Tour, AllLevels)
{
    isFirstTime = 0;
    for (int level = 1; const LevelRow& row : levelRoster) {
        game_->showLevel(level++);
        tapThroughCycle(row.animal);
        game_->wait(4);
        expectNothingMissing();
    }
}

TEST_F(Tour, AllZooGroups)
{
    visitGroups(zooRoster, showZooGroup);
}

TEST_F(Tour, AllFarmGroups)
{
    visitGroups(farmRoster, showFarmGroup);
}

} // namespace
