/*
 * Checks that requestRescale reads the leading whole number of a text, takes 0 where there is
 * none, holds it within the range of an int and stores it plus one.
 */
#include "BannerRescale.h"

#include "Globals.h"

#include <gtest/gtest.h>

using namespace pellowen;

TEST(BannerRescale, ReadsAnyTextAsANumberAndAddsOne)
{
    // This is 2147483647 + 1, a power of two that a float holds exactly.
    constexpr float limit = 2147483648.0f;
    const std::pair<const char*, float> cases[]{
        {"-91", -90},
        {" +89px", 90},
        {"8.9", 9},
        {"010", 11},
        {"none", 1},
        {nullptr, 1},
        {"2147483647", limit},
        {"99999999999999999999999", limit},
        {"-99999999999999999999999", -limit},
        {"99", 100},
    };
    for (const auto& [text, percent] : cases) {
        requestRescale(text);
        // Clears the flag too, so each round shows that its own call set it.
        EXPECT_TRUE(IsScaleWithAnimation.exchange(false));
        EXPECT_EQ(ScalePixels, percent) << (text ? text : "null");
    }
}
