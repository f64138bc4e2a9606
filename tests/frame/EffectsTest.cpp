/*
 * Runs the ready-made effects on sprites and samples position or scale at fixed times. Each effect
 * starts from a design space stretched unevenly, so the expected numbers show which factor went
 * into which axis. After the last sample the sprite must no longer be busy, which also pins the
 * length of the effect.
 */
#include "EntryEffects.h"
#include "FrameStage.h"
#include "HintAnimation.h"
#include "MyEffect.h"

using namespace pellowen;
using enum ActionEffects;

namespace {

/// The factors are 3 across, 2 up and 2.5 in the mean, so that a mix-up shows.
class Effects : public FrameStage {
protected:
    // The base has just set 1024 by 768. This replaces it before a test creates an effect, and
    // 3072 / 1024 and 1536 / 768 give the factors.
    Effects() { My_ScreenSize = {3072, 1536}; }

    Sprite* newSprite()
    {
        Sprite* sprite = scene().add(make<Sprite>());
        sprite->setPosition({100, 50});
        return sprite;
    }

    /// The sprite's scale after each of the next steps of 0.2 s.
    void expectScales(const Sprite* sprite, std::initializer_list<Vec2> scales)
    {
        for (const Vec2 scale : scales) {
            wait(0.2);
            EXPECT_THAT(sprite->scale(), IsAt(scale.x, scale.y));
        }
        EXPECT_FALSE(sprite->busy());
    }
};

TEST_F(Effects, EntriesExitsAndTheJumpWaitThenTravelOnTheirCurves)
{
    // The elastic curve is at 1 + 1/32 halfway through its time, already past the target. An entry
    // from the top is then 1536 / 32 = 48 below its place.
    constexpr float elasticHalfway = 1.03125f;
    // The usual back curve, t * t * (2.70158 * t - 1.70158), at t = 0.5. It is negative, so these
    // exits first move a little the opposite way.
    constexpr float backInHalfway = -0.0876975f;
    const Vec2 up{0, 1536};
    const Vec2 right{3072, 0};
    const struct {
        ActionEffects kind;
        Vec2 waiting, halfway, end;
    } cases[]{
        {EnterFromTop, up, up * (1 - elasticHalfway), {}},
        {EnterFromBottom, -up, -up * (1 - elasticHalfway), {}},
        {EnterFromLeft, -right, -right * (1 - elasticHalfway), {}},
        {EnterFromRight, right, right * (1 - elasticHalfway), {}},
        {ExitToTop, {}, up * elasticHalfway, up},
        {ExitToBottom, {}, -up * backInHalfway, -up},
        {ExitToLeft, {}, -right * backInHalfway, -right},
        {ExitToRight, {}, right * backInHalfway, right},
        {Jump, {}, {0, 80}, {}},
        {ActionEffects{15}, {}, {}, {}},
    };
    for (const auto& [kind, waiting, halfway, end] : cases) {
        SCOPED_TRACE(static_cast<unsigned>(kind));
        Sprite* sprite = newSprite();
        EntryEffects::EntryAction(sprite, 1, 0.5f, kind);
        // The delay is 0.5 s and the travel 1 s, so the three samples fall at the end of the
        // delay, halfway and on arrival.
        for (const Vec2 offset : {waiting, halfway, end}) {
            wait(0.5);
            EXPECT_THAT(sprite->position(), IsAt(100 + offset.x, 50 + offset.y));
        }
        EXPECT_FALSE(sprite->busy());
    }
}

TEST_F(Effects, PulsesAndFlipsWaitThenGoThereAndBack)
{
    const struct {
        ActionEffects kind;
        // Pulses use the mean factor for both axes, going to 0.8 or 1.1 times 2.5. Flips keep 3
        // and 2 apart and change the sign of one axis.
        Vec2 there, back;
    } cases[]{
        {ShrinkPulse, {2, 2}, {2.5f, 2.5f}},
        {GrowPulse, {2.75f, 2.75f}, {2.5f, 2.5f}},
        {FlipX, {-3, 2}, {3, 2}},
        {FlipY, {3, -2}, {3, 2}},
    };
    for (const auto& [kind, there, back] : cases) {
        SCOPED_TRACE(static_cast<unsigned>(kind));
        Sprite* sprite = newSprite();
        EntryEffects::EntryAction(sprite, 0.2f, 0.2f, kind);
        // The first pair is the sprite's own scale, untouched until the delay is over.
        expectScales(sprite, {{1, 1}, there, back});
    }
}

TEST_F(Effects, JellyIgnoresItsDelay)
{
    Sprite* sprite = newSprite();
    EntryEffects::EntryAction(sprite, 0.2f, 2, Jelly);
    // The first change shows after 0.2 s although a delay of 2 s was passed.
    expectScales(sprite, {{3, 2.5f}, {2.5f, 3}, {3, 2.5f}, {2.5f, 3}, {2.5f, 2.5f}});
}

TEST_F(Effects, ShakeStopsOtherMovesAndEndsWhereItBegan)
{
    Sprite* sprite = newSprite();
    sprite->run(moveBy({600, 0}, 6));
    wait(1);
    EntryEffects::EntryAction(sprite, 9, Shake);
    wait(0.15);
    // The earlier move had reached x = 200 after its first second at 100 a second. The offset of 9
    // and 6 is 3 times the factors 3 and 2.
    EXPECT_THAT(sprite->position(), IsAt(209, 56));
    wait(0.32);
    EXPECT_TRUE(sprite->busy());
    // The shake is still running after 0.47 s and over one frame later, whatever the 9 in the
    // call.
    frame();
    EXPECT_FALSE(sprite->busy());
    EXPECT_THAT(sprite->position(), IsAt(200, 50));
}

TEST_F(Effects, TheCannedOnesPassThroughTheirScales)
{
    // One sprite goes through all four effects, so each begins at the scale the one before has
    // left.
    Sprite* sprite = newSprite();
    MyEffect::BouncingJelly(sprite, 0.2f, 0.2f);
    expectScales(sprite, {{1, 1}, {3.6f, 1.8f}, {2.55f, 2}, {2.55f, 2}, {2.4f, 1.6f}});
    MyEffect::SmartJelly(sprite, 0.4f, 0.2f);
    expectScales(sprite, {{3, 0.8f}, {3, 2.105f}, {3, 2}});
    MyEffect::SimpleJelly(sprite, 0.2f);
    expectScales(sprite, {{3.6f, 2}, {3, 2.4f}, {3.6f, 2}, {3, 2.4f}, {3, 2}});
    ScaleInOutEffectOnce(sprite);
    expectScales(sprite, {{2.75f, 2.75f}, {2.5f, 2.5f}});
}

TEST_F(Effects, AHintShowsNothingAtFirst)
{
    writePictures({"Quorvel Hand.png", "Round_Indication.png"});
    const auto hint = HintAnimation::create();
    ASSERT_EQ(hint->children().size(), 2);
    for (const auto& picture : hint->children())
        EXPECT_EQ(picture->opacity(), 0);
    EXPECT_TRUE(badAssets_.empty());
}

} // namespace
