/*
 * Checks the size, pixels and failure handling of labels, both those built from a bitmap font and
 * those drawn with a system font. The bitmap tests start from one small font description and write
 * copies of it, whole or with one piece replaced, as assets that labels then load. Its two pages
 * are plain red and plain green, so a pixel's colour tells which letter covers it.
 */
#include "render/Batch.h"
#include "scene/BitmapLabel.h"
#include "scene/SystemLabel.h"
#include "support/CapturedStderr.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

// Character 65 is A and 233 is é. Line ends, a file name with a space and a negative kerning are
// part of what the parser must cope with.
const std::string font = "common lineHeight=40 base=30\r\n"
                         "page id=0 file=\"red page.png\"\r\n"
                         "page id=1 file=\"green.png\"\r\n"
                         "char id=65 x=0 y=0 width=20 height=30 xoffset=0 yoffset=0 xadvance=30 page=0\r\n"
                         "char id=233 x=0 y=0 width=10 height=10 xoffset=4 yoffset=30 xadvance=16 page=1\r\n"
                         "kerning first=65 second=233 amount=-6\r\n";

class LabelTest : public Stage {
protected:
    LabelTest()
    {
        writePicture("red page.png", 32, 32, {255, 0, 0, 255});
        writePicture("green.png", 32, 32, {0, 255, 0, 255});
    }
};

/// The box around all that isn't black.
Rect inked(const rehearse::Screenshot& shot)
{
    std::vector<Vec2> points;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            // Even the faintest edge pixel counts, and so would a background, so this suits only
            // scenes that hold nothing but the label.
            if (shot.at(x, y) != std::array{0, 0, 0})
                points.emplace_back(x, y);
        }
    }
    return Rect::around(points);
}

TEST_F(LabelTest, ABitmapLabelIsKernedAndCentred)
{
    assets_.write("font.fnt", font);
    // The font has no "?" and \xff is not valid UTF-8; neither adds width. That leaves 30 - 6 + 16
    // = 40 across and one line of 40 in height, centred on (120, 120).
    Label* label = scene().add(make<BitmapLabel>("Aé?\xff", "font.fnt"));
    label->setPosition({120, 120});
    EXPECT_EQ(label->box().origin, Vec2(100, 100));
    EXPECT_EQ(label->box().size, Vec2(40, 40));

    const rehearse::Screenshot shot = draw();
    EXPECT_EQ(shot.at(101, 138), (Rgb{255, 0, 0}));
    EXPECT_EQ(shot.at(101, 108), (Rgb{0, 0, 0}));
    // The pen stands at 100 + 30 - 6 = 124 and the offset of 4 starts the é at 128. Without
    // kerning it would start at 134 and this pixel would be black.
    EXPECT_EQ(shot.at(129, 101), (Rgb{0, 255, 0}));
    EXPECT_EQ(shot.at(126, 101), (Rgb{0, 0, 0}));
}

TEST_F(LabelTest, ABadFontIsReportedOnceAndLeavesTheLabelBlank)
{
    const std::pair<std::string, std::string> damages[] = {
        {"common ", ""},      {"page=1", "page=7"},         {"width=20", "width=99999999999"},
        {" xadvance=16", ""}, {"green.png\"", "green.png"}, {"green.png", "lost.png"},
    };
    std::size_t files = 0;
    for (const auto& [sound, damaged] : damages) {
        const std::string file = std::to_string(++files) + ".fnt";
        // Each damage gets its own file name, so each counts as a new asset and must add exactly
        // one report. If the text to damage weren't in the font, replace() would throw rather than
        // test a sound font.
        assets_.write(file, std::string(font).replace(font.find(sound), sound.size(), damaged));
        EXPECT_EQ(make<BitmapLabel>("Aé", file)->box().size, Vec2()) << sound;
        EXPECT_EQ(badAssets_.size(), files) << sound;
    }
}

TEST_F(LabelTest, ALetterOffItsPageIsLeftOutWithALine)
{
    const std::string letter = "x=0 y=0 width=20 height=30";
    // The page is 32 by 32, so a letter of 20 by 30 fits up to x=12, y=2, where it touches both
    // edges. The cases with 2147483647 would overflow a 32-bit sum of place and size.
    const std::pair<std::string, bool> placeAndOnPage[] = {
        {"x=0 y=0 width=-56 height=30", false},         {"x=0 y=0 width=20 height=-1", false},
        {"x=-1 y=0 width=20 height=30", false},         {"x=13 y=0 width=20 height=30", false},
        {"x=0 y=2147483647 width=20 height=30", false}, {"x=0 y=3 width=20 height=2147483647", false},
        {"x=12 y=2 width=20 height=30", true},
    };
    std::size_t files = 0;
    for (const auto& [place, onPage] : placeAndOnPage) {
        const std::string file = std::to_string(++files) + ".fnt";
        assets_.write(file, std::string(font).replace(font.find(letter), letter.size(), place));
        CapturedStderr captured;
        for (int twice = 0; twice < 2; ++twice) {
            Label* label = scene().add(make<BitmapLabel>("Aé", file));
            // Six vertices per letter: A and é make 12, é alone 6. The label is removed after each
            // round so that the next count is not mixed with it.
            EXPECT_EQ(engine_.fillBatch().vertices().size(), onPage ? 12u : 6u) << place;
            EXPECT_EQ(label->box().size.x, onPage ? 40 : 16) << place;
            label->removeFromParent();
        }
        // Two labels were made from the file, yet the whole output must be a single line.
        EXPECT_EQ(captured.take(),
                  onPage ? ""
                         : "In the asset \"" + file +
                               "\", these characters lie outside their page, so they are left out: id=65\n")
            << place;
    }
    EXPECT_THAT(badAssets_, testing::IsEmpty());
}

TEST_F(LabelTest, ASystemLabelFallsBackFillsItsBoxAndSurvivesTheContext)
{
    Label* label = scene().add(make<SystemLabel>("Hérisson", "No Such Font", 65));
    label->setPosition({500, 300});
    label->setColor({0, 0, 255});
    const Rect box = label->box();
    EXPECT_EQ(box.centre(), Vec2(500, 300));
    EXPECT_NEAR(box.size.y, 80, 20);
    // An é read as two separate bytes would make the accented word clearly wider.
    EXPECT_NEAR(make<SystemLabel>("Herisson", "No Such Font", 65)->box().size.x, box.size.x, 3);

    const rehearse::Screenshot shot = draw();
    const Rect ink = inked(shot);
    EXPECT_TRUE(box.contains(ink.origin) && box.contains(ink.origin + ink.size));
    EXPECT_GT(ink.size.x, 0.9f * box.size.x);
    // Three pixels in from the leftmost ink lies past the stem's soft edge, so the colour must be
    // exact.
    EXPECT_EQ(shot.at(static_cast<int>(ink.origin.x) + 3, 300), (Rgb{0, 0, 255})) << "the stem of the H";

    loseContext();
    EXPECT_TRUE(draw().pixels == shot.pixels);
}

} // namespace
