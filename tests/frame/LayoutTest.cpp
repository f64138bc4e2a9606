/*
 * Checks how positions and scales are fitted to the screen size in My_ScreenSize, which has to be
 * set before factors are asked for or nodes are created. One test reads the factors, the next
 * shows which parents pass them on, and the last takes the picture away.
 */
#include "Layout.h"

#include "FrameStage.h"

using namespace pellowen;

namespace {

using Layout = FrameStage;

TEST_F(Layout, FactorsFollowTheScreensOrientation)
{
    // The long side is measured against 1024 and the short one against 768, so 384 by 2048 gives
    // 384 / 768 = 0.5 and 2048 / 1024 = 2. A square screen divides both sides by 1024.
    const std::pair<Vec2, Vec2> cases[]{{{1024, 768}, {1, 1}},
                                        {{768, 1024}, {1, 1}},
                                        {{2048, 768}, {2, 1}},
                                        {{384, 2048}, {0.5f, 2}},
                                        {{512, 512}, {0.5f, 0.5f}}};
    for (const auto& [screen, factors] : cases) {
        My_ScreenSize = screen;
        EXPECT_THAT(designScale(), IsAt(factors.x, factors.y));
        EXPECT_FLOAT_EQ(POSMEAN(), (factors.x + factors.y) / 2);
    }
}

TEST_F(Layout, OnlyALayersChildrenTakeTheFactors)
{
    My_ScreenSize = {3072, 1536};
    writePictures({"a.png"});
    const auto group = make<ColorLayer>(Vec2{9, 9}, black, 0);

    Sprite* body = createSprite(group.get(), "a.png", {10, 20});
    EXPECT_THAT(body->position(), IsAt(10, 20));
    EXPECT_THAT(body->scale(), IsAt(3, 2));

    // With factors of 3 and 2, addPart multiplies the position as well as the given scale and
    // keeps the sign of a mirrored part, while createSprite scales the sprite but leaves its
    // position alone.
    const Sprite* head = addPart(group.get(), "a.png", {10, 20}, {.scale = {-1, 2}});
    EXPECT_THAT(head->position(), IsAt(30, 40));
    EXPECT_THAT(head->scale(), IsAt(-3, 4));

    const Sprite* spot = addPart(body, "a.png", {10, 20});
    EXPECT_THAT(spot->position(), IsAt(10, 20));
    EXPECT_THAT(spot->scale(), IsAt(1, 1));
}

TEST_F(Layout, AMissingPictureGivesNoSpriteButABlankPart)
{
    const auto layer = make<Layer>();
    EXPECT_EQ(createSprite(layer.get(), "gone.png", {}), nullptr);
    EXPECT_TRUE(layer->children().empty());

    const Sprite* part =
        addPart(layer.get(), "gone.png", {10, 20}, {.z = 3, .anchor = {0, 1}, .hidden = true});
    EXPECT_EQ(part->parent(), layer.get());
    EXPECT_THAT(part->position(), IsAt(10, 20));
    EXPECT_THAT(part->anchor(), IsAt(0, 1));
    EXPECT_EQ(part->z(), 3);
    EXPECT_FALSE(part->visible());
}

} // namespace
