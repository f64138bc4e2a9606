/*
 * Plays the sound puppet's animations and checks the outcome in three ways: by the node's box, by
 * the vertices in the engine's batch and by the colours of drawn pixels. The expected boxes build
 * on the set-up pose, whose square has its lower left corner at (140, -10) and is 20 across. Time
 * passes through wait and frame, while changes of skin and animation are also checked with no
 * frame in between.
 */
#include "Puppet.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;

namespace {

using SkeletonTest = Puppet;
/// x, y, width and height.
using Box = std::array<float, 4>;

// Turns the box into an array, since Pointwise compares containers element by element.
Box boxOf(const Node& node)
{
    const Rect box = node.box();
    return {box.origin.x, box.origin.y, box.size.x, box.size.y};
}

// Each of the four numbers may be off by 0.1 on its own.
auto isNear(Box box)
{
    return Pointwise(FloatNear(0.1f), box);
}

TEST_F(SkeletonTest, TimelinesShapeThePose)
{
    // The boxes follow from the square's set-up place. Slide, for example, rises 60 in its second,
    // so after half of it y is -10 + 30 = 20.
    const std::pair<const char*, Box> afterHalfASecond[] = {
        {"slide", {140, 20, 20, 20}}, {"step", {140, -10, 20, 20}}, {"ease", {140, -0.27f, 20, 20}},
        {"late", {140, -10, 20, 20}}, {"turn", {90, -60, 20, 20}},  {"unwind", {40, -10, 20, 20}},
        {"grow", {180, -10, 40, 20}}, {"hide", {0, 0, 0, 0}},       {"packed", {132, -7, 30, 10}},
        {"carry", {80, 90, 40, 20}},  {"billow", {150, 0, 20, 10}}, {"stretch", {0, 0, 65, 10}},
    };
    for (const auto& [animation, box] : afterHalfASecond) {
        Skeleton& puppet = addPuppet();
        puppet.setAnimation(1, animation, Play::once);
        wait(0.5);
        EXPECT_THAT(boxOf(puppet), isNear(box)) << animation;
    }
    EXPECT_THAT(badAssets_, IsEmpty());
}

TEST_F(SkeletonTest, SkinsScaleAndSetUpSlotsShowInTheBoxAtOnce)
{
    Skeleton& puppet = addPuppet(0.5f);
    // Everything is halved by the scale given at loading: 140, -10, 20, 20 becomes 70, -5, 10, 10.
    EXPECT_THAT(boxOf(puppet), isNear({70, -5, 10, 10}));
    puppet.setSkin("tall");
    EXPECT_THAT(boxOf(puppet), isNear({72.5f, -20, 10, 40}));
    puppet.setAnimation(0, "packed", Play::looped);
    EXPECT_THAT(boxOf(puppet), isNear({66, -3.5f, 15, 5})) << "from the default skin";
    puppet.setSkin("default");
    puppet.setSlotsToSetupPose();
    EXPECT_THAT(boxOf(puppet), isNear({70, -5, 10, 10}));
}

TEST_F(SkeletonTest, TracksQueueLoopHoldAndOverlay)
{
    Skeleton& puppet = addPuppet();
    puppet.setTimeScale(2);
    puppet.setAnimation(1, "hide", Play::once);
    puppet.queueAnimation(1, "slide", Play::looped);
    EXPECT_EQ(puppet.animation(1), "hide");
    // At double speed this is 2 s of animation. Hide takes the first 0.25 s and slide the other
    // 1.75 s, one round and three quarters, so y is -10 + 0.75 * 60 = 35.
    wait(1);
    EXPECT_EQ(puppet.animation(1), "slide");
    EXPECT_THAT(boxOf(puppet), isNear({140, 35, 20, 20})) << "shown again, 0.75 s into the second round";

    puppet.queueAnimation(1, "step", Play::once);
    // Adds 0.2 s, which brings slide to 1.95 s. The queued step has to wait until the round ends
    // at 2 s.
    wait(0.1);
    EXPECT_EQ(puppet.animation(1), "slide");
    puppet.setAnimation(2, "grow", Play::once);
    wait(2);
    // Step on track 1 gives the height and grow on track 2 the width, so neither track wipes out
    // the other's part of the pose.
    EXPECT_THAT(boxOf(puppet), isNear({220, 50, 60, 20})) << "both hold their ends";

    // Step played once and is over, so the queued animation takes its place by the next frame.
    puppet.queueAnimation(1, "packed", Play::looped);
    frame();
    EXPECT_EQ(puppet.animation(1), "packed");
    puppet.queueAnimation(1, "hide", Play::once);
    puppet.setAnimation(1, "slide", Play::once);
    wait(2);
    EXPECT_EQ(puppet.animation(1), "slide") << "setting drops the queue";
}

TEST_F(SkeletonTest, AnUnknownAnimationIsReportedAndChangesNothing)
{
    Skeleton& puppet = addPuppet();
    puppet.setAnimation(1, "slide", Play::looped);
    puppet.setAnimation(1, "juggle", Play::once);
    EXPECT_EQ(puppet.animation(1), "slide");
    // The report names the skeleton's file, not the animation that was asked for.
    EXPECT_THAT(badAssets_, ElementsAre("puppet.json"));
}

TEST_F(SkeletonTest, ARotatedTrimmedRegionIsReadFromItsPlaceOnThePage)
{
    addPuppet().setAnimation(0, "packed", Play::once);
    std::vector<std::array<long, 4>> corners;
    // The coordinates times 100 are pixels on the page of 100 by 100, and rounding removes the
    // float error.
    for (const Vertex& vertex : engine_.fillBatch().vertices())
        corners.push_back({std::lround(vertex.position.x), std::lround(vertex.position.y),
                           std::lround(vertex.uv.x * 100), std::lround(vertex.uv.y * 100)});
    // Going 30 to the right on the stage moves 30 along the page's height, from 40 to 10, which is
    // the quarter turn of the packed region.
    const std::array<long, 4> expected[] = {
        {132, 3, 50, 40}, {162, 3, 50, 10}, {162, -7, 60, 10}, {132, -7, 60, 40}};
    EXPECT_THAT(corners, testing::IsSupersetOf(expected));
}

TEST_F(SkeletonTest, DrawsInOrderWithSlotColoursAndTheNodesTint)
{
    Skeleton& puppet = addPuppet();
    puppet.setPosition({0, 100});
    puppet.setAnimation(0, "shuffle", Play::once);
    const auto isColor = [](Rgb color) { return Pointwise(FloatNear(2), color); };
    wait(0.5);
    EXPECT_THAT(draw().at(150, 100), isColor({0, 128, 128}));
    wait(0.3);
    EXPECT_THAT(draw().at(150, 100), isColor({255, 0, 0}));
    wait(0.3);
    EXPECT_THAT(draw().at(150, 100), isColor({0, 255, 0}));

    // The tint and the opacity each halve the green: 255 becomes 128 and then 64. The lost context
    // must not change the result.
    puppet.setColor({0, 128, 0});
    puppet.setOpacity(128);
    loseContext();
    EXPECT_THAT(draw().at(135, 100), isColor({0, 64, 0}));
}

} // namespace
