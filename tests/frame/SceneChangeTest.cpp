/*
 * Checks how scenes are swapped through SceneSwitch, directly and by way of the circle transition.
 * A switch is requested first and takes effect at a later frame, so the tests step the stage
 * before they look at the running scene. The stored Scale_Ratio becomes the vertical scale of an
 * entering scene.
 */
#include "CircleFadeTransition.h"
#include "FrameStage.h"
#include "GameApp.h"
#include "SceneSwitch.h"
#include "scene/SceneManager.h"

using namespace pellowen;

namespace {

using SceneChange = FrameStage;

TEST_F(SceneChange, ScalesTheEnteringSceneAndResetsOnlyTheLeavingScenesOwnNode)
{
    settings().storeFloat("Scale_Ratio", 0.75f);
    const auto first = make<Scene>();
    SceneSwitch::push(first);
    // Null scenes must be ignored: the first scene is still the one that runs after the frame.
    SceneSwitch::push(nullptr);
    SceneSwitch::replace(nullptr);
    frame();
    ASSERT_EQ(&scene(), first.get());
    EXPECT_THAT(first->scale(), IsAt(1, 0.75f));

    Node* child = first->add(make<Node>());
    child->run(delay(9));
    first->run(delay(9));
    const auto second = make<Scene>();
    // No frame follows, because the leaving scene is reset within the call itself. Its own action
    // stops and its scale returns to 1, but the action of its child goes on.
    SceneSwitch::replace(second);
    EXPECT_FALSE(first->busy());
    EXPECT_TRUE(child->busy());
    EXPECT_THAT(first->scale(), IsAt(1, 1));
    EXPECT_THAT(second->scale(), IsAt(1, 0.75f));
}

TEST_F(SceneChange, TheCircleClosesSwapsTheScenesOpensAndHandsOverThroughTheSwitch)
{
    writePictures({"CircleFadeMask.png"});
    GameApp().startUp();
    settings().storeFloat("Scale_Ratio", 0.75f);
    SceneSwitch::replace(make<Scene>());
    frame();
    // A weak pointer lets the test see at the end that the old scene was really released; a shared
    // one would keep it alive.
    const std::weak_ptr<Node> outgoing = scene().weak_from_this();
    const auto incoming = make<Scene>();

    SceneSwitch::replace(CircleFadeTransition::create(0.8f, incoming));
    frame();
    const auto mask = std::dynamic_pointer_cast<Sprite>(scene().children().back());
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->file(), "CircleFadeMask.png");
    EXPECT_THAT(mask->position(), IsAt(512, 384));

    // Of the 0.8 seconds, the first half shrinks the mask from 17 to 1 and the second grows it
    // back. After 0.2 it is halfway, at (17 + 1) / 2 = 9, and the scenes trade visibility when it
    // reaches 1.
    wait(0.2);
    EXPECT_THAT(mask->scale(), IsAt(9, 9));
    EXPECT_TRUE(outgoing.lock()->visible());
    EXPECT_FALSE(incoming->visible());

    wait(0.2);
    EXPECT_THAT(mask->scale(), IsAt(1, 1));
    EXPECT_FALSE(outgoing.lock()->visible());
    EXPECT_TRUE(incoming->visible());

    wait(0.4);
    EXPECT_THAT(mask->scale(), IsAt(17, 17));
    EXPECT_NE(&scene(), incoming.get());

    // Even with the mask fully open, the transition is still the running scene. One more frame
    // hands over to the incoming scene, which then gets its vertical scale like one that was
    // switched to directly.
    frame();
    EXPECT_EQ(&scene(), incoming.get());
    EXPECT_THAT(incoming->scale(), IsAt(1, 0.75f));
    EXPECT_TRUE(outgoing.expired());
}

TEST_F(SceneChange, TheCircleFadeEndsEvenWithoutItsPicture)
{
    // No mask picture is written here, and the transition must still hand over after its full
    // second.
    const auto incoming = make<Scene>();
    SceneSwitch::replace(CircleFadeTransition::create(1, incoming));
    wait(1.1);
    EXPECT_EQ(&scene(), incoming.get());
}

} // namespace
