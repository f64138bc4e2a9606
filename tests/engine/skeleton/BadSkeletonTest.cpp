/*
 * Damages the sound puppet fixture and checks how loading answers. Damage swaps a piece of the
 * fixture's text for another; the result is either parsed directly, where the exception's message
 * is checked, or written as an asset and loaded through loadSkeleton, where the vertices, the log
 * and badAssets_ are checked. Skeletons from the undamaged files give the texture coordinates to
 * compare with. Vertices are read from the engine's batch after a frame, so a skeleton has to be
 * in the scene before that frame runs.
 */
#include "Puppet.h"

#include "skeleton/Atlas.h"
#include "support/CapturedStderr.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using BadSkeletonTest = Puppet;

// One edit to a fixture's text. The reason is a part of the expected message and stays empty in
// the tests that look elsewhere for the result.
struct Damage {
    std::string sound;
    std::string damaged;
    std::string reason;

    // Changes the first occurrence in its own copy, so json_ and atlas_ stay whole for the next
    // edit. If sound does not occur, find gives npos and replace throws std::out_of_range, so a
    // fixture that no longer holds the text fails the test instead of passing undamaged.
    std::string doneTo(std::string text) const
    {
        return text.replace(text.find(sound), sound.size(), damaged);
    }
};

// A count of zero or less gives an empty text.
std::string repeated(const std::string& text, int count)
{
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

TEST_F(BadSkeletonTest, DamagedJsonIsRefusedWithItsReason)
{
    // 1e999 is too large even for a double, while 1e39 fits a double but not a float, whose
    // largest value is about 3.4e38, so the two rows overflow at different widths. The 200,000
    // nested brackets have to end in a message and not in an exhausted stack. The 5,000 repeats
    // and the last pair of braces put 5,001 entries where one bone stood.
    const Damage damages[] = {
        {R"("animations")", "", "malformed"},
        {R"({"name": "root"})", R"({"name": "root", "parent": "root"})", "unknown parent bone"},
        {R"({"name": "root"})", repeated("[", 200000) + repeated("]", 200000), "expected an object"},
        {R"({"name": "root"})", repeated("{},", 5000) + "{}", "too many"},
        {R"("x": 100)", R"("x": 1e999)", "out of range"},
        {R"("x": 100)", R"("x": 1e39)", "out of range"},
        {R"("x": 100)", R"("x": "far")", "expected a number"},
        {R"("bone": "hand")", R"("bone": "foot")", "unknown bone"},
        {R"("path": "square")", R"("path": "circle")", "no region \"circle\""},
        {"[0, 1, 2]", "[0, 1, 3]", "corner is out of range"},
        {"[0, 1, 2]", "[0, 1]", "middle of a triangle"},
        {"[1, 0, 0, 0, 1,", "[1, 4, 0, 0, 1,", "bone is out of range"},
        {"[1, 0, 0, 0, 1,", "[9999999, 0, 0, 0, 1,", "count of weights"},
        {"1, 0, 0, 10, 1]", "1, 0, 0]", "too few vertices"},
        {"[20]", "[1, 2, 3, 4, 5]", "longer than its mesh"},
        {R"("offset": 2)", R"("offset": -2)", "deformation is out of range"},
        {R"("offset": 1})", R"("offset": 2})", "draw order is out of range"},
        {R"("offset": 1})", R"("offset": 1}, {"slot": "lamp"})", "twice"},
        {R"({"time": 0}, {"time": 1,)", R"({"time": 2}, {"time": 1,)", "out of order"},
        {"[0.5, 0, 1, 0.5]", "[0.5]", "curve"},
        {"0000ffff", "blue", "colour"},
    };
    // The atlas stays whole, so that the JSON alone can cause a refusal.
    const Atlas atlas = Atlas::parse(atlas_);
    for (const Damage& damage : damages)
        EXPECT_THAT([&] { SkeletonData::parse(damage.doneTo(json_), atlas, 1); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(damage.reason)));
}

TEST_F(BadSkeletonTest, EachBadFileIsReportedOnceAndLeavesAnEmptyNode)
{
    assets_.write("cut.json", json_.substr(0, 500));
    assets_.write("empty.atlas", "");
    // Ends just behind the first number of the pair, so the atlas breaks off in the middle of a
    // value.
    assets_.write("cut.atlas", atlas_.substr(0, atlas_.find("20, 20") + 2));
    // This atlas is well formed, but no picture called lost.png is written, so the blame falls on
    // the picture and not on the atlas.
    assets_.write("pageless.atlas", Damage{"red.png", "lost.png"}.doneTo(atlas_));
    // Skeleton file, atlas file and the one name to be reported. Where both files are lost, the
    // atlas alone is blamed.
    const std::array<std::string, 3> cases[] = {
        {"lost.json", "puppet.atlas", "lost.json"}, {"cut.json", "puppet.atlas", "cut.json"},
        {"lost.json", "lost.atlas", "lost.atlas"},  {"puppet.json", "empty.atlas", "empty.atlas"},
        {"puppet.json", "cut.atlas", "cut.atlas"},  {"puppet.json", "pageless.atlas", "lost.png"},
    };
    for (const auto& [json, atlas, culprit] : cases) {
        // Emptied in each round, because ElementsAre below accepts exactly one report.
        badAssets_.clear();
        Skeleton* skeleton = scene().add(make<Skeleton>(loadSkeleton(json, atlas, 1)));
        // The calls on the empty node have to be harmless as well: a report about the skin or the
        // animation would be a second entry in badAssets_.
        skeleton->setSkin("default");
        skeleton->setAnimation(1, "slide", Play::looped);
        frame();
        EXPECT_FALSE(skeleton->box().contains({0, 0}));
        EXPECT_THAT(engine_.fillBatch().vertices(), testing::IsEmpty());
        EXPECT_THAT(badAssets_, testing::ElementsAre(culprit));
    }
}

TEST_F(BadSkeletonTest, AnAtlasCutShortIsToBlameAndWhatItHoldsIsQuotedShort)
{
    // Cut just before the first mention of the region, so what is left can be read but lacks a
    // region that the skeleton needs.
    assets_.write("short.atlas", atlas_.substr(0, atlas_.find("packed")));
    // The added line is a region name with an escape character, a byte that is not valid UTF-8 and
    // five million letters. The log has to show the two odd bytes as hexadecimal escapes and cut
    // the name, since the whole entry must stay under 300 characters.
    assets_.write("long.atlas", atlas_ + "\x1b[2J\xff" + std::string(5'000'000, 'q') + '\n');
    const std::pair<std::string, std::string> atlasAndReason[] = {
        {"short.atlas", R"(: it has no region "packed", which "puppet.json" names)"},
        {"long.atlas", R"(: the region "\x1B[2J\xFFqqqq)"},
    };
    for (const auto& [atlas, reason] : atlasAndReason) {
        CapturedStderr captured;
        EXPECT_FALSE(loadSkeleton("puppet.json", atlas, 1));
        const std::string log = captured.take();
        EXPECT_THAT(log, HasSubstr('"' + atlas + '"' + reason));
        EXPECT_LT(log.size(), 300u);
    }
    EXPECT_THAT(badAssets_, testing::ElementsAre("short.atlas", "long.atlas"));
}

TEST_F(BadSkeletonTest, ARegionOffItsPageIsRefusedAsIfItWereMissing)
{
    const std::string square = "xy: 0, 0\n  size: 20, 20";
    const std::string packed = "rotate: true\n  xy: 50, 10";
    // An empty region marks an atlas that must still load. The page is 100 by 100, so a square of
    // 20 fits at 80 but not at 81, where it would end at 101. Turned, the packed region fits at
    // 90, 70 and ends exactly at 100, 100; at 50, 71 it ends at 101, and unturned at 85 it ends at
    // 115. With 2147483647 the sum of place and size exceeds an int, so a sum that wrapped round
    // would hide the fault.
    const std::pair<Damage, std::string> damageAndRegion[] = {
        {{square, "xy: 0, 0\n  size: 2147483647, 2147483647"}, "square"},
        {{square, "xy: -1, 0\n  size: 20, 20"}, "square"},
        {{square, "xy: 2147483647, 0\n  size: 20, 20"}, "square"},
        {{square, "xy: 81, 0\n  size: 20, 20"}, "square"},
        // Packed a quarter turn, it is 10 across and 30 high on the page.
        {{packed, "rotate: true\n  xy: 50, 71"}, "packed"},
        {{packed, "rotate: false\n  xy: 85, 10"}, "packed"},
        {{packed, "rotate: true\n  xy: 90, 70"}, ""},
        {{square, "xy: 80, 80\n  size: 20, 20"}, ""},
    };
    std::vector<Vec2> uvs;
    // Appends the texture coordinates of one skeleton to uvs, then removes it so that the next one
    // is drawn alone. The caller has to empty uvs between two calls.
    const auto draw = [&](const std::string& atlas) {
        Skeleton* skeleton = scene().add(make<Skeleton>(loadSkeleton("puppet.json", atlas, 1)));
        skeleton->setSkin("default");
        frame();
        std::ranges::transform(engine_.fillBatch().vertices(), std::back_inserter(uvs), &Vertex::uv);
        skeleton->removeFromParent();
    };
    draw("puppet.atlas");
    // Keeps the undamaged coordinates and empties uvs for the first round in one step.
    const std::vector<Vec2> sound = std::exchange(uvs, {});
    std::size_t files = 0;
    for (const auto& [damage, region] : damageAndRegion) {
        const std::string file = std::to_string(++files) + ".atlas";
        assets_.write(file, damage.doneTo(atlas_));
        CapturedStderr captured;
        draw(file);
        const std::string log = captured.take();
        if (region.empty()) {
            EXPECT_EQ(log, "") << damage.damaged;
            // The numbers of vertices are compared and not the coordinates, because a region that
            // was moved on the page has other coordinates.
            EXPECT_EQ(uvs.size(), sound.size()) << damage.damaged;
        } else {
            EXPECT_THAT(log, HasSubstr('"' + file + "\": the region \"" + region +
                                       "\" lies outside its page, which \"puppet.json\" names\n"));
            // One bad region refuses the whole skeleton: in the packed rows the square is sound,
            // yet nothing is drawn.
            EXPECT_THAT(uvs, testing::IsEmpty()) << damage.damaged;
        }
        uvs.clear();
    }
}

TEST_F(BadSkeletonTest, APagePictureOfAnotherSizeIsUsedAsItIsWithOneLine)
{
    writePicture("big.png", 200, 200, {255, 0, 0, 255});
    const Damage big{"red.png", "big.png"};
    // Takes out the size line, so there is nothing for the picture to disagree with and no line is
    // expected.
    const Damage sizeless{"size: 100,100\n", ""};
    struct Case {
        std::string atlas;
        /// How many times the page is the fixture's, across and up.
        float grown;
        // What follows "the page " in the log, or empty if nothing may be logged.
        std::string said;
    };
    const Case cases[] = {
        {big.doneTo(atlas_), 2, R"("big.png" is 200 by 200 but the atlas gives 100 by 100, and )"},
        {Damage{"size: 100,100", "size: 100,50"}.doneTo(atlas_), 1,
         R"("red.png" is 100 by 100 but the atlas gives 100 by 50, and )"},
        {Damage{"size: 100,100", "size: 2147483647,2147483647"}.doneTo(atlas_), 1,
         R"("red.png" is 100 by 100 but the atlas gives 21474836)"},
        {sizeless.doneTo(big.doneTo(atlas_)), 2, ""},
    };
    const auto uvsOf = [&](const std::string& atlas, float grown) {
        Skeleton* skeleton = scene().add(make<Skeleton>(loadSkeleton("puppet.json", atlas, 1)));
        skeleton->setSkin("default");
        frame();
        std::vector<Vec2> uvs;
        // Coordinates are fractions of the real picture: pixel 50 is 0.5 on a page of 100 but 0.25
        // on one of 200, and times 2 that is 0.5 again. Multiplying by 1 or 2 does not round, so
        // the results can be compared exactly.
        for (const Vertex& vertex : engine_.fillBatch().vertices())
            uvs.push_back(vertex.uv * grown);
        skeleton->removeFromParent();
        return uvs;
    };
    const std::vector<Vec2> sound = uvsOf("puppet.atlas", 1);
    // Without this, two empty lists would count as equal below.
    ASSERT_THAT(sound, testing::Not(testing::IsEmpty()));
    for (std::size_t number = 0; const auto& [atlas, grown, said] : cases) {
        const std::string file = std::to_string(++number) + ".atlas";
        assets_.write(file, atlas);
        // The second skeleton from the same atlas adds no line.
        for (const bool first : {true, false}) {
            CapturedStderr captured;
            EXPECT_EQ(uvsOf(file, grown), sound) << file;
            const std::string log = captured.take();
            if (said.empty() || !first) {
                EXPECT_EQ(log, "") << file;
            } else {
                EXPECT_THAT(log, HasSubstr("In the asset \"" + file + "\", the page " + said));
                EXPECT_THAT(log, testing::EndsWith(" placed on the picture as it is\n"));
                EXPECT_EQ(std::ranges::count(log, '\n'), 1) << log;
            }
        }
    }
    // A difference in size is worth a line in the log but does not make the asset a bad one.
    EXPECT_THAT(badAssets_, testing::IsEmpty());
}

TEST_F(BadSkeletonTest, AnAttachmentThatOverflowsIsLeftOut)
{
    std::string bones = R"({"name": "root"})";
    // Builds a chain from "root+" to "root" with eight plus signs, each bone the child of the one
    // before. The scales multiply along it: five links give 1e35, which a float still holds, and
    // the sixth gives 1e42, which it does not.
    for (int link = 0; link < 8; ++link)
        bones += R"(, {"scaleX": 1e7, "name": "root)" + repeated("+", link + 1) + R"(", "parent": "root)" +
                 repeated("+", link) + "\"}";
    const std::string chained = Damage{R"({"name": "root"})", bones}.doneTo(json_);
    // Hangs the hand's slot on the last bone and overwrites the file that the fixture's
    // constructor wrote, which has to happen before addPuppet loads it.
    assets_.write("puppet.json", Damage{R"("bone": "hand")", R"("bone": "root++++++++")"}.doneTo(chained));
    EXPECT_EQ(addPuppet().box().size, Vec2());
    EXPECT_THAT(engine_.fillBatch().vertices(), testing::IsEmpty());
    EXPECT_THAT(badAssets_, testing::IsEmpty());
}

} // namespace
