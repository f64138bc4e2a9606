/*
 * Draws small scenes and reads pixels back, to pin down drawing order, blending, the wave grid,
 * fades and what happens to pictures that can't be loaded. The Drawing fixture writes the pictures
 * as assets and lays an opaque blue layer behind the rest, so a bare spot reads as blue rather
 * than as nothing. Most tests place sprites through put(), take a screenshot with draw() and check
 * single points with isColor.
 */
#include "motion/Actions.h"
#include "motion/Combinators.h"
#include "platform/Assets.h"
#include "render/Image.h"
#include "render/TextureCache.h"
#include "scene/Layer.h"
#include "scene/Sprite.h"
#include "scene/Transition.h"
#include "support/CapturedStderr.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <stb_image_write.h>

using namespace engine;
using namespace testing;

namespace {

auto isColor(int red, int green, int blue)
{
    // Both ends count, so 128 accepts 126 to 130, which leaves room for rounding in the blending.
    const auto near = [](int value) { return AllOf(Ge(value - 2), Le(value + 2)); };
    return ElementsAre(near(red), near(green), near(blue));
}

/// The PNG with its header, and the header's checksum, changed to give another size.
std::string resized(std::string png, std::uint32_t width, std::uint32_t height)
{
    // A PNG starts with 8 bytes of signature and 4 of chunk length, so the header's type is at 12.
    // The checksum covers 4 bytes of type and 13 of data and follows them at 29.
    constexpr std::size_t header = 12;
    constexpr std::size_t checksum = header + 17;
    const auto put = [&](std::size_t at, std::uint32_t value) {
        // PNG stores the highest byte first: 20000 becomes 00 00 4e 20.
        for (std::size_t byte = 0; byte < 4; ++byte)
            png[at + byte] = static_cast<char>(value >> (24 - 8 * byte));
    };
    put(16, width);
    put(20, height);
    std::uint32_t crc = ~0u;
    for (std::size_t at = header; at < checksum; ++at) {
        crc ^= static_cast<std::uint8_t>(png[at]);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    put(checksum, ~crc);
    return png;
}

class Drawing : public Stage {
protected:
    Drawing()
    {
        writePicture("red.png", 100, 100, {255, 0, 0, 255});
        writePicture("green.png", 100, 100, {0, 255, 0, 255});
        writePicture("glass.png", 100, 100, {255, 0, 0, 128});
        scene().add(make<ColorLayer>(Vec2{1024, 768}, Color{0, 0, 255}, 255), -9);
    }

    static Sprite* put(Node* parent, const std::string& file, Vec2 position, int z = 0)
    {
        Sprite* sprite = parent->add(make<Sprite>(file), z);
        sprite->setPosition(position);
        return sprite;
    }
};

TEST_F(Drawing, FollowsZThenArrivalWithNegativeChildrenBehind)
{
    Sprite* top = put(&scene(), "red.png", {100, 100}, 1);
    put(&scene(), "green.png", {100, 100});
    // A child's position counts from its parent's lower left corner, here (250, 50), so the green
    // one is centred on (350, 100) and spans x 300 to 400. At 340 the two overlap and the parent
    // wins; at 360 only the child is there.
    put(put(&scene(), "red.png", {300, 100}), "green.png", {100, 50}, -1);
    put(&scene(), "red.png", {600, 100});
    put(&scene(), "green.png", {600, 100});
    const auto shot = draw();
    EXPECT_THAT(shot.at(100, 100), isColor(255, 0, 0));
    EXPECT_THAT(shot.at(340, 100), isColor(255, 0, 0));
    EXPECT_THAT(shot.at(360, 100), isColor(0, 255, 0));
    EXPECT_THAT(shot.at(600, 100), isColor(0, 255, 0));
    top->setZ(-1);
    EXPECT_THAT(draw().at(100, 100), isColor(0, 255, 0));
}

TEST_F(Drawing, BlendsAndKeepsOpacityAndColourFromTheChildren)
{
    put(&scene(), "glass.png", {100, 100});
    Sprite* parent = put(&scene(), "green.png", {300, 100});
    parent->setOpacity(128);
    parent->setColor(black);
    put(parent, "red.png", {200, 50});
    const auto shot = draw();
    // Alpha 128 gives half red and leaves 127 of the blue. The parent, tinted black at the same
    // opacity, only darkens the blue to 127, while its child stays solid red.
    EXPECT_THAT(shot.at(100, 100), isColor(128, 0, 127));
    EXPECT_THAT(shot.at(300, 100), isColor(0, 0, 127));
    EXPECT_THAT(shot.at(450, 100), isColor(255, 0, 0));
}

TEST_F(Drawing, IsUprightMirrorsInPlaceAndLetsNoClearPixelBleed)
{
    // Only the top-left pixel shows; the clear ones hide green.
    const std::array<std::uint8_t, 16> pixels{255, 0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0};
    stbi_flip_vertically_on_write(0);
    stbi_write_png((assets_.path() / "corner.png").c_str(), 2, 2, 4, pixels.data(), 0);
    Sprite* sprite = put(&scene(), "corner.png", {0, 0});
    sprite->setAnchor({0, 0});
    sprite->setScale(200);
    EXPECT_THAT(draw().at(50, 350), isColor(255, 0, 0));
    // Scaled by 200, the pixel centres lie at x 100 and 300, so 200 is an even mix of red and a
    // clear pixel. Mixing colours before applying alpha would let the hidden green through here.
    EXPECT_THAT(draw().at(200, 350), isColor(127, 0, 128));
    sprite->setMirrored(true);
    EXPECT_THAT(draw().at(350, 350), isColor(255, 0, 0));
}

TEST_F(Drawing, TheWaveGridBendsItsSubtreeOnlyAndKeepsTransparency)
{
    Sprite* strip = put(&scene(), "glass.png", {512, 400});
    strip->setScaleX(10);
    put(&scene(), "green.png", {100, 700});
    strip->run(sequence(waves(1, 10, 1), stopWaves()));
    // Walks up from the strip's middle to the first row with little red. At rest the strip spans y
    // 350 to 450, so the answer is 450; the waves move it 10 either way.
    const auto upperEdge = [](const rehearse::Screenshot& shot, int x) {
        int y = 400;
        while (y < 500 && shot.at(x, y)[0] > 64)
            ++y;
        return y;
    };

    wait(0.5);
    const auto shot = draw();
    EXPECT_THAT(shot.at(512, 400), isColor(128, 0, 127));
    EXPECT_THAT(shot.at(100, 651), isColor(0, 255, 0));
    EXPECT_NEAR(upperEdge(shot, 128), 440, 1);
    EXPECT_NEAR(upperEdge(shot, 384), 460, 1);
    wait(0.5);
    EXPECT_EQ(upperEdge(draw(), 128), 450);
}

TEST_F(Drawing, IsTheSameInANewContextEvenForTexturesThatLeftTheCache)
{
    put(&scene(), "red.png", {100, 100});
    put(&scene(), "glass.png", {300, 100})->setRipple(Ripple{10, 1});
    const auto before = draw();
    // Clearing first means that only the sprites still hold their textures, so the new context
    // can't rely on the cache to find them.
    textureCache().clear();
    loseContext();
    EXPECT_THAT(before.at(100, 100), isColor(255, 0, 0));
    EXPECT_TRUE(draw().pixels == before.pixels);
}

TEST_F(Drawing, AnEmptiedCacheFreesWhatNoNodeShowsAndSharesTheRest)
{
    put(&scene(), "red.png", {100, 100});
    // Weak pointers, so that the test itself keeps neither texture alive.
    const std::weak_ptr shown = textureCache().get("red.png");
    const std::weak_ptr unused = textureCache().get("green.png");
    textureCache().clear();
    EXPECT_TRUE(unused.expired());
    EXPECT_EQ(textureCache().get("red.png"), shown.lock());
}

TEST_F(Drawing, ThePlainFadeGoesThroughBlack)
{
    sceneManager().replace(make<FadeTransition>(1.0f, Scene::of(make<ColorLayer>(Vec2{99, 99}, white, 255))));
    // Lets the transition take over before time is measured. The quarters then show half the blue,
    // black, half the white and full white.
    frame();
    for (const Rgb& expected : {Rgb{0, 0, 128}, Rgb{0, 0, 0}, Rgb{127, 127, 127}, Rgb{255, 255, 255}}) {
        wait(0.25);
        EXPECT_THAT(draw().at(5, 5), isColor(expected[0], expected[1], expected[2]));
    }
}

TEST_F(Drawing, ABadPictureIsReportedOnceAndLeavesAGap)
{
    assets_.write("short.png", readAsset("red.png").value_or("").substr(0, 60));
    assets_.write("text.png", "not a picture");
    for (const char* file : {"short.png", "text.png", "absent.png", "short.png"}) {
        EXPECT_TRUE(put(&scene(), file, {100, 100})->blank());
        // Without this the second "short.png" could come from the cache; now it is looked up
        // afresh and still must not be reported again.
        textureCache().clear();
    }
    EXPECT_THAT(badAssets_, ElementsAre("short.png", "text.png", "absent.png"));
    EXPECT_THAT(draw().at(100, 100), isColor(0, 0, 255));
}

TEST_F(Drawing, APictureTooLargeIsRefusedWithItsSize)
{
    const std::string red = readAsset("red.png").value();
    // The control: rewriting the true size still decodes, so the refusals below come from the size
    // and not from a spoilt header.
    ASSERT_TRUE(Image::decode(resized(red, 100, 100), "red.png"));
    // The last case has fewer pixels than the 100 by 100 picture that decodes, so a limit on area
    // alone would not do.
    for (const auto& [width, height] : {std::pair{20000u, 20000u}, {100000u, 1u}, {1u, 8193u}}) {
        const std::string size = std::to_string(width) + " by " + std::to_string(height);
        CapturedStderr captured;
        EXPECT_FALSE(Image::decode(resized(red, width, height), size));
        EXPECT_THAT(captured.take(), HasSubstr("too large: " + size + " pixels"));
    }
}

} // namespace
