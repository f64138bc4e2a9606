/*
 * Tests particle systems from the outside, by what they draw and report. addSystem writes a
 * property list from a few keys and loads it into the scene; frames then run, and particles()
 * reads the boxes back from the vertices in the engine's fill batch. Other tests look at drawn
 * pixels, at the lines on the standard error and at badAssets_, which the Stage collects.
 */
#include "particles/ParticleSystem.h"
#include "scene/Layer.h"
#include "support/CapturedStderr.h"
#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::FloatNear;
using testing::Pointwise;

namespace {

using Keys = std::map<std::string, std::string>;

/// One green pixel as a gzipped PNG.
const std::string greenPicture = "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzMEGJOVFj3SCJVwcQyrmJCf8\n"
                                 "OP9BnoGFkfF/4Wv3p0AJBk9XP5d1TglNAIiz2pdGAAAA";

class ParticleSystemTest : public Stage {
protected:
    // White, so that the colours on the screen come from the particles' own keys.
    ParticleSystemTest() { writePicture("dot.png", 4, 4, {255, 255, 255, 255}); }

    /// Unless the keys say otherwise: 60 still, white particles a second that live for 1 s at (300, 200).
    ParticleSystem& addSystem(Keys keys, const std::string& file = "test.plist")
    {
        // insert leaves keys that are there already alone, so what a test passes wins over these
        // defaults.
        keys.insert({{"textureFileName", "dot.png"},
                     {"maxParticles", "60"},
                     {"particleLifespan", "1"},
                     {"sourcePositionx", "300"},
                     {"sourcePositiony", "200"},
                     {"startParticleSize", "10"},
                     {"finishParticleSize", "-1"}});
        for (const std::string channel : {"Red", "Green", "Blue", "Alpha"})
            keys.insert({{"startColor" + channel, "1"}, {"finishColor" + channel, "1"}});
        std::string xml = "<plist><dict>";
        // Values go in unescaped, which lets a test break the XML itself with a value such as "<".
        for (const auto& [key, value] : keys)
            xml += "<key>" + key + "</key><string>" + value + "</string>";
        assets_.write(file, xml + "</dict></plist>");
        return *scene().add(make<ParticleSystem>(file));
    }

    /// The boxes of the particles, oldest first.
    std::vector<Rect> particles()
    {
        // Takes every six vertices of the batch for one particle, so the result holds only while
        // nothing but particles fills it.
        const std::vector<Vertex>& vertices = engine_.fillBatch().vertices();
        std::vector<Rect> boxes;
        for (std::size_t first = 0; first < vertices.size(); first += 6) {
            std::array<Vec2, 6> corners;
            // The box around the corners is upright, so a turned particle gives a wider one than
            // its size.
            std::ranges::transform(std::span(vertices).subspan(first, 6), corners.begin(), &Vertex::position);
            boxes.push_back(Rect::around(corners));
        }
        return boxes;
    }
    double count() { return static_cast<double>(particles().size()); }
};

TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndRestartBeginsAfresh)
{
    // At 60 a second, 0.5 s gives 30. Stopped then, only those born in the last quarter of a
    // second are still alive 0.75 s later: 15. After the restart, 2 s of emitting leave one
    // lifespan's worth, about 60, and all are gone 1.1 s later.
    ParticleSystem& system = addSystem({{"duration", "2"}});
    wait(0.5);
    EXPECT_NEAR(count(), 30, 1);
    system.stop();
    wait(0.75);
    EXPECT_NEAR(count(), 15, 1);
    system.restart();
    EXPECT_EQ(count(), 0);
    wait(2);
    EXPECT_NEAR(count(), 59, 1);
    wait(1.1);
    EXPECT_EQ(count(), 0) << "the duration is over";
}

TEST_F(ParticleSystemTest, EmittersMoveAndSizeTheirParticles)
{
    // Half a second at speed 100 covers 50, and an acceleration of 80 adds ½ · 80 · 0.25 = 10. So
    // the first row ends at (310, 250), and the second at 300 + 50 - 10 = 340 with its size
    // halfway from 10 to 30. In the third, a square of 10 turned by 45° is 14 wide. In the fourth,
    // the radius is halfway from 100 to 20, at 60, after a quarter turn.
    const std::pair<Keys, std::array<float, 3>> xYAndWidthAfterHalfASecond[] = {
        {{{"angle", "90"}, {"speed", "100"}, {"gravityx", "80"}}, {310, 250, 10}},
        {{{"speed", "100"}, {"radialAcceleration", "-80"}, {"finishParticleSize", "30"}}, {340, 200, 20}},
        {{{"speed", "100"}, {"tangentialAcceleration", "40"}, {"rotationEnd", "90"}}, {350, 205, 14}},
        {{{"emitterType", "1"}, {"maxRadius", "100"}, {"minRadius", "20"}, {"rotatePerSecond", "180"}},
         {300, 140, 10}},
    };
    for (const auto& [keys, expected] : xYAndWidthAfterHalfASecond) {
        ParticleSystem& system = addSystem(keys);
        wait(0.5);
        const Rect oldest = particles().at(0);
        EXPECT_THAT((std::array{oldest.centre().x, oldest.centre().y, oldest.size.x}),
                    Pointwise(FloatNear(1), expected));
        // Taken out before the next row, since particles().at(0) must be the new system's oldest.
        system.removeFromParent();
    }
}

TEST_F(ParticleSystemTest, VarianceSpreadsParticlesBothWays)
{
    // Centres may lie from 200 to 400. The bounds below ask that the outermost come within 50 of
    // each end and that none pass it.
    addSystem({{"sourcePositionVariancex", "100"}});
    wait(1);
    std::vector<Vec2> centres;
    for (const Rect& particle : particles())
        centres.push_back(particle.centre());
    const Rect spread = Rect::around(centres);
    EXPECT_NEAR(spread.origin.x, 225, 25);
    EXPECT_NEAR(spread.origin.x + spread.size.x, 375, 25);
}

TEST_F(ParticleSystemTest, BlendsAnEmbeddedPictureOverOrOntoTheBackground)
{
    scene().add(make<ColorLayer>(Vec2(1024, 768), Color{200, 0, 0}, 255));
    // Green of half opacity over a red of 200: with 771 the red falls to 100, with 1 it stays
    // whole, and the green adds 128 either way.
    for (const auto& [destination, expected] :
         {std::pair{"771", Rgb{100, 128, 0}}, {"1", Rgb{200, 128, 0}}}) {
        // No file of this name is written. The embedded picture must serve instead, and the check
        // at the end shows that the absent file isn't reported.
        ParticleSystem& system = addSystem({{"textureFileName", "lost.png"},
                                            {"textureImageData", greenPicture},
                                            {"startColorAlpha", "0.5"},
                                            {"finishColorAlpha", "0.5"},
                                            {"blendFuncSource", "770"},
                                            {"blendFuncDestination", destination}});
        // One frame only: more particles in the same spot would blend over each other and shift
        // the colours.
        frame();
        EXPECT_THAT(draw().at(300, 200), Pointwise(FloatNear(2), expected));
        // The second drawing must look the same, so the picture has to outlive the graphics
        // context that it was first loaded into.
        loseContext();
        EXPECT_THAT(draw().at(300, 200), Pointwise(FloatNear(2), expected));
        system.removeFromParent();
    }
    EXPECT_THAT(badAssets_, testing::IsEmpty());
}

TEST_F(ParticleSystemTest, ValuesThatAreNoNumbersCostOneLineAndTakeTheirDefaults)
{
    // "1e39" is a number, but beyond the largest float, so it counts as none, as "nan" and the
    // infinities do.
    const std::array<std::string, 3> keyValueAndDefault[] = {
        {"speed", "nan", "0"},
        {"duration", "inf", "-1"},
        {"sourcePositionx", "-inf", "0"},
        {"angle", "1e39", "0"},
        {"blendFuncDestination", "far", "771"},
    };
    std::size_t files = 0;
    for (const auto& [key, value, fallback] : keyValueAndDefault) {
        // A name of its own for each case, so that a report on one file can't stand in for
        // another's.
        const std::string file = "odd" + std::to_string(++files) + ".plist";
        CapturedStderr captured;
        ParticleSystem& first = addSystem({{key, value}}, file);
        // Loads the same file again. The pattern below has to match all that was captured, so a
        // second line would fail it.
        ParticleSystem& again = addSystem({{key, value}}, file);
        wait(0.5);
        EXPECT_GT(count(), 0) << key;
        EXPECT_THAT(captured.take(),
                    testing::MatchesRegex("[^\n]*\"" + file + "\"[^\n]*\"" + key + "\" \\(\"" + value +
                                          "\" → " + fallback + "\\)\n"));
        first.removeFromParent();
        again.removeFromParent();
    }

    // With five bad values the line names three and counts the rest. "duration" comes before
    // "angle", so the order isn't the alphabetical one in which the keys are written.
    Keys allBad;
    for (const std::string key : {"angle", "duration", "speed", "startColorRed", "startColorGreen"})
        allBad[key] = "x";
    CapturedStderr captured;
    addSystem(allBad, "damaged.plist");
    EXPECT_THAT(captured.take(),
                testing::MatchesRegex("[^\n]*\"damaged.plist\"[^\n]*: \"duration\" \\(\"x\" → -1\\), "
                                      "\"angle\" \\(\"x\" → 0\\), \"speed\" \\(\"x\" → 0\\) and 2 more\n"));
    EXPECT_THAT(badAssets_, testing::IsEmpty());
}

TEST_F(ParticleSystemTest, ABadFileIsReportedOnceAndEmitsNothing)
{
    // Unlike the odd values above, these refuse the whole file. "1e30" fits a float and so gets no
    // default, yet the system must not run with it; "nan" is refused too where it is the number of
    // particles.
    const Keys::value_type damages[] = {
        {"maxParticles", "900000"},
        {"maxParticles", "-1"},
        {"maxParticles", "nan"},
        {"speed", "1e30"},
        {"blendFuncSource", "12345"},
        {"textureFileName", ""},
        {"textureFileName", "../dot.png"},
        {"textureImageData", "?"},
        {"textureImageData", greenPicture.substr(0, 40)},
        {"angle", "<"},
    };
    std::size_t files = 0;
    for (const auto& damage : damages) {
        // The restart comes at once, to show that a refused system neither begins to emit nor is
        // reported again: badAssets_ grows by exactly one a case.
        addSystem({damage}, std::to_string(++files) + ".plist").restart();
        wait(0.1);
        EXPECT_EQ(count(), 0) << damage.first;
        EXPECT_EQ(badAssets_.size(), files) << damage.first;
    }
}

} // namespace
