/*
 * Checks a cache that keeps skeleton data by atlas name and does its bookkeeping in the settings.
 * The fixture writes two JSON files that differ only in the width of their box, so the width of a
 * created skeleton reveals which data it was built from. forgetPreviousRun stands for a new
 * start-up and empties the cache between cases.
 */
#include "SkeletonDataCache.h"

#include "FrameStage.h"

using namespace pellowen;

namespace {

class SkeletonCache : public FrameStage {
protected:
    SkeletonCache()
    {
        writePictures({"page.png"});
        for (const std::string width : {"10", "20"})
            assets_.write(width + ".json", R"({"bones": [{"name": "root"}],
                "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
                "skins": {"default": {"body": {"body": {"height": 5, "width": )" +
                                               width + "}}}}}");
        for (const char* atlas : {"a.atlas", "b.atlas"})
            writeAtlas(atlas);
        // The cache is reached through static calls, so its content could outlast a test. Starting
        // empty makes the slot numbers below predictable.
        SkeletonDataCache::forgetPreviousRun();
    }

    void writeAtlas(const std::string& name) { assets_.write(name, "page.png\nbody\n  size: 4, 4\n"); }

    /// The width tells which JSON file's data the skeleton got.
    static float widthOf(const std::string& json, const std::string& atlas, float scale = 1)
    {
        return SkeletonDataCache::createSkeleton(json, atlas, scale)->box().size.x;
    }
};

TEST_F(SkeletonCache, KeepsTheFirstDataOfEachAtlasUntilTheNextStartUp)
{
    // The first load for an atlas fixes both the JSON and the scale. b.atlas is loaded at 20 * 2 =
    // 40 and stays so, even when a file that doesn't exist is named later; no bad asset is
    // reported, as the file isn't looked at.
    EXPECT_EQ(widthOf("10.json", "a.atlas"), 10);
    EXPECT_EQ(widthOf("20.json", "b.atlas", 2), 40);
    EXPECT_EQ(widthOf("20.json", "a.atlas", 2), 10);
    EXPECT_EQ(widthOf("gone.json", "b.atlas"), 40);
    EXPECT_TRUE(badAssets_.empty());

    // Slots count from 1, so the second atlas has slot 2 and the next free one is 3. The names are
    // stored under number keys of their own, with 1001 for the second.
    EXPECT_EQ(settings().getInt("SpineDataIndexNumber_b.atlas"), 2);
    EXPECT_EQ(settings().getString("1001"), "b.atlas");
    EXPECT_EQ(settings().getInt("SpineIndex"), 3);
    EXPECT_EQ(settings().getInt("SpineResetData"), 1002);

    SkeletonDataCache::forgetPreviousRun();
    EXPECT_EQ(widthOf("20.json", "a.atlas"), 20);
}

TEST_F(SkeletonCache, LoadsAnewWhenAKilledRunLeftAFlagBehind)
{
    // No slot, another atlas's, an empty one, and two outside the array.
    for (const int slot : {0, 1, 2, 200, -7}) {
        SkeletonDataCache::forgetPreviousRun();
        settings().storeBool("SpineDataFlag_b.atlas", true);
        settings().storeInt("SpineDataIndexNumber_b.atlas", slot);
        // Fills slot 1 with another atlas's data, which b.atlas would wrongly get if the stale
        // index were believed.
        widthOf("10.json", "a.atlas");
        // The scale differs in each round, for instance 201 for slot 200 and 8 for slot -7, so
        // data left from an earlier round would show in the width.
        EXPECT_EQ(widthOf("20.json", "b.atlas", 1 + std::abs(slot)), 20 * (1 + std::abs(slot))) << slot;
    }
}

TEST_F(SkeletonCache, UnreadableFilesGiveAnEmptyNodeAndTakeNoSlot)
{
    // A skeleton without data has a box that doesn't even contain the origin. The free slot stays
    // at 1, and the same atlas loads normally afterwards.
    EXPECT_FALSE(SkeletonDataCache::createSkeleton("gone.json", "a.atlas")->box().contains({0, 0}));
    EXPECT_EQ(settings().getInt("SpineIndex"), 1);
    EXPECT_EQ(widthOf("10.json", "a.atlas"), 10);
}

TEST_F(SkeletonCache, LoadsUncachedOnceFull)
{
    // Slots 1 to 199 can be taken. Up to there the second request gets the cached width of 10;
    // from the 200th atlas on, it reads its own JSON and gets 20.
    for (int count = 1; count <= 201; ++count) {
        const std::string atlas = std::to_string(count) + ".atlas";
        writeAtlas(atlas);
        ASSERT_EQ(widthOf("10.json", atlas), 10);
        ASSERT_EQ(widthOf("20.json", atlas), count <= 199 ? 10 : 20) << count;
    }
}

} // namespace
