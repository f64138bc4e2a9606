#include "MultiLanguage.h"

#include "FrameStage.h"

using namespace pellowen;

namespace {

using MultiLanguage = FrameStage;

std::string row(const std::string& key, int columns)
{
    std::string xml = "<key>" + key + "</key><array>";
    for (int column = 0; column < columns; ++column)
        xml += "<string>" + key + " in " + std::to_string(column) + "</string>";
    return xml + "</array>";
}

TEST_F(MultiLanguage, GivesEnglishOrNothingWhateverTheLanguage)
{
    EXPECT_EQ(QuibMultiLanguageString("Full"), "");

    assets_.write("MultiLanguage.plist", "<plist><dict>" + row("Full", 55) + row("Enough", 14) +
                                             row("Short", 13) + "</dict></plist>");
    settings().storeBool("IsLocalAppLanguage", true);
    settings().storeInt("MyMultiLanguageID", 26);
    EXPECT_EQ(QuibMultiLanguageString("Full"), "Full in 13");
    EXPECT_EQ(LanguageID, 26);
    EXPECT_EQ(QuibMultiLanguageString("Enough"), "Enough in 13");

    for (const char* key : {"Short", "Absent"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(QuibMultiLanguageString(key), "");
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(key));
    }
}

} // namespace
