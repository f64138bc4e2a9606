#include "MultiLanguage.h"

#include "FrameStage.h"

using namespace pellowen;

namespace {

using MultiLanguage = FrameStage;

/// The English column holds the given item in place of a string.
std::string row(const std::string& key, int columns, const std::string& english = "")
{
    std::string xml = "<key>" + key + "</key><array>";
    for (int column = 0; column < columns; ++column)
        xml += column == 13 && !english.empty()
                   ? english
                   : "<string>" + key + " in " + std::to_string(column) + "</string>";
    return xml + "</array>";
}

TEST_F(MultiLanguage, GivesEnglishOrNothingWhateverTheLanguage)
{
    EXPECT_EQ(QuibMultiLanguageString("Full"), "");

    assets_.write("MultiLanguage.plist", "<plist><dict>" + row("Full", 55) + row("Enough", 14) +
                                             row("Short", 13) + row("Number", 55, "<integer>7</integer>") +
                                             row("Table", 14, "<dict><key>a</key><string>b</string></dict>") +
                                             row("List", 55, "<array><string>c</string></array>") +
                                             "</dict></plist>");
    settings().storeBool("IsLocalAppLanguage", true);
    settings().storeInt("MyMultiLanguageID", 26);
    EXPECT_EQ(QuibMultiLanguageString("Full"), "Full in 13");
    EXPECT_EQ(LanguageID, 26);
    EXPECT_EQ(QuibMultiLanguageString("Enough"), "Enough in 13");

    for (const char* key : {"Short", "Absent", "Number", "Table", "List"}) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(QuibMultiLanguageString(key), "");
        EXPECT_EQ(QuibMultiLanguageString(key), "");
        EXPECT_THAT(
            testing::internal::GetCapturedStderr(),
            testing::MatchesRegex(std::string("[^\n]*\"MultiLanguage.plist\"[^\n]*\"") + key + "\"[^\n]*\n"));
    }
}

} // namespace
