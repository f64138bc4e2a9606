/*
 * Runs the project's own actions on a sprite and checks when they take effect and what stops them.
 * Pictures are read back from the sprite, sounds from the record that the stage's speaker keeps in
 * playing, and the order of siblings from the scene's children. The waits fall on both sides of
 * each expected change.
 */
#include "FrameStage.h"
#include "ImageChange.h"
#include "SoundAction.h"
#include "ZorderChange.h"

using namespace pellowen;
using testing::_;
using testing::ElementsAre;
using testing::Pair;

namespace {

class CustomActions : public FrameStage {
protected:
    CustomActions()
    {
        writePictures({"rest.png", "a.png", "b.png"});
        sprite_ = scene().add(make<Sprite>("rest.png"));
    }

    Sprite* sprite_;
};

TEST_F(CustomActions, APictureChangesAsItsStepEndsAndStays)
{
    sprite_->run(sequence(ImageChange::create("a.png", 0.2f), delay(1.8f), ImageChange::create("b.png", 0.2f),
                          ImageChange::create("gone.png")));
    for (int frames = 1; frames <= 180; ++frames) {
        frame();
        // At 60 frames a second the first change ends at 0.2 s, which is frame 12, and the second
        // at 0.2 + 1.8 + 0.2 = 2.2 s, which is frame 132. The last picture was not written, so the
        // sprite keeps b.png.
        ASSERT_EQ(sprite_->file(), frames < 12 ? "rest.png" : frames < 132 ? "a.png" : "b.png") << frames;
    }
    EXPECT_FALSE(sprite_->busy());
}

TEST_F(CustomActions, APictureChangeOutlivesItsActionButNotAllOfTheSprites)
{
    const ActionHandle change = sprite_->run(ImageChange::create("a.png", 0.5f));
    wait(0.1);
    // Stopping the one action leaves the change pending, whereas stopActions below cancels it.
    sprite_->stop(change);
    wait(1);
    EXPECT_EQ(sprite_->file(), "a.png");

    sprite_->run(ImageChange::create("b.png", 0.5f));
    wait(0.1);
    sprite_->stopActions();
    wait(1);
    EXPECT_EQ(sprite_->file(), "a.png");
}

TEST_F(CustomActions, ASoundPlaysOnlyWhileItsStepLasts)
{
    // The sound lasts from 0.2 to 0.7 s. The longer delay beside it keeps the step running, so the
    // silence at 0.7 s comes from the sound's own length.
    sprite_->run(sequence(delay(0.2f), together(SoundAction::create("a.mp3", 0.5f), delay(2))));
    wait(0.1);
    EXPECT_TRUE(playing.empty());
    wait(0.5);
    EXPECT_THAT(playing, ElementsAre(Pair(_, "a.mp3")));
    wait(0.1);
    EXPECT_TRUE(playing.empty());
}

TEST_F(CustomActions, ASoundEndsWithItsNodesActionsOrItsNode)
{
    // Both nodes run the same action value, yet each gets a sound of its own that ends separately.
    const Action sound = sequence(SoundAction::create("a.mp3", 5), delay(1));
    Node* other = scene().add(make<Node>());
    sprite_->run(sound);
    other->run(sound);
    frame();
    EXPECT_EQ(playing.size(), 2);
    sprite_->stopActions();
    EXPECT_EQ(playing.size(), 1);
    other->removeFromParent();
    frame();
    EXPECT_TRUE(playing.empty());
}

TEST_F(CustomActions, AZorderChangeReordersTheSiblings)
{
    // Joins later and with a higher order than the sprite, so it is last until the sprite moves to
    // 2.
    scene().add(make<Node>(), 1);
    sprite_->run(sequence(delay(0.2f), ZorderChange::create(2)));
    wait(0.1);
    EXPECT_NE(scene().children().back().get(), sprite_);
    wait(0.1);
    EXPECT_EQ(scene().children().back().get(), sprite_);
}

} // namespace
