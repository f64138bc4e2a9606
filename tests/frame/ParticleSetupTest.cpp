/*
 * Checks the overlay that listens to touches and shows particle bursts. Touches are sent through
 * the stage and read back from two overlays at once; bursts are requested with a delay and looked
 * for among the overlay's children as the stage's time moves on.
 */
#include "ParticleSetup.h"

#include "FrameStage.h"

using namespace pellowen;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

namespace {

using Overlay = FrameStage;

TEST_F(Overlay, KeepsTheLastTouchInItsOwnSpaceAndLetsItThrough)
{
    const ParticleSetup* below = scene().add(ParticleSetup::create());
    ParticleSetup* above = scene().add(ParticleSetup::create(), 20);
    // Moving the upper overlay by 100 tells its own space from the scene's: a touch at x 300 is
    // 200 for it and stays 300 for the one below, which must hear the touch as well.
    above->setX(100);
    float y = 0;
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::moved, TouchPhase::ended}) {
        y += 50;
        touch(phase, {300, y});
        EXPECT_THAT(above->lastTouch(), IsAt(200, y));
        EXPECT_THAT(below->lastTouch(), IsAt(300, y));
    }
}

TEST_F(Overlay, ShowsEachBurstAfterItsDelay)
{
    ParticleSetup* overlay = scene().add(ParticleSetup::create());
    overlay->ResetParticle(false, {30, 40}, 0.5f);
    // The burst is due at 0.5, so nothing may be there at 0.4, and the next wait ends at 0.6, just
    // past it.
    wait(0.4);
    EXPECT_TRUE(overlay->children().empty());
    wait(0.2);
    EXPECT_THAT(overlay->children().at(0)->position(), IsAt(30, 40));
    EXPECT_TRUE(playing.empty());

    overlay->ResetParticle1(true, {30, 40}, 0.5f);
    wait(2);
    // The first burst is still a child at this point, so the second is at index 1. It appears at
    // the middle of a 1024 by 768 screen, whatever position was passed, and the flag that is true
    // this time brings the sound.
    ASSERT_EQ(overlay->children().size(), 2);
    EXPECT_THAT(overlay->children()[1]->position(), IsAt(512, 384));
    EXPECT_THAT(playing, ElementsAre(Pair(_, "particle 2.mp3")));
    // This stage has no particle files, so it hears which were asked for.
    EXPECT_THAT(badAssets_, ElementsAre("ToolCompleteParticle1.plist", "PhaseCompleteParticle.plist"));
}

} // namespace
