/*
 * Checks the lookup of texts in a property list that maps a key to an array with one string per
 * language. The tests write their own table, ask for texts by key and compare both the answers and
 * the complaints on stderr. Rewriting the asset inside a test must take effect, since the second
 * half of each test depends on the new table.
 */
#include "MultiLanguage.h"

#include "FrameStage.h"
#include "support/CapturedStderr.h"

using namespace pellowen;

namespace {

using MultiLanguage = FrameStage;

/// The English column holds the given item in place of a string.
std::string row(const std::string& key, int columns, const std::string& english = "")
{
    // Columns count from 0 and English is column 13, so a row of 14 is the shortest that has an
    // English text and a row of 13 ends just before it.
    std::string xml = "<key>" + key + "</key><array>";
    for (int column = 0; column < columns; ++column)
        xml += column == 13 && !english.empty()
                   ? english
                   : "<string>" + key + " in " + std::to_string(column) + "</string>";
    return xml + "</array>";
}

TEST_F(MultiLanguage, GivesEnglishOrNothingWhateverTheLanguage)
{
    // Asked before the table exists. The empty answer must not be remembered, or the same key
    // would fail again below.
    EXPECT_EQ(QuibMultiLanguageString("Full"), "");

    assets_.write("MultiLanguage.plist", "<plist><dict>" + row("Full", 55) + row("Enough", 14) +
                                             row("Short", 13) + row("Number", 55, "<integer>7</integer>") +
                                             row("Table", 14, "<dict><key>a</key><string>b</string></dict>") +
                                             row("List", 55, "<array><string>c</string></array>") +
                                             "</dict></plist>");
    // Language 26 is stored as the user's choice and must reach LanguageID, yet the answer still
    // comes from column 13.
    settings().storeBool("IsLocalAppLanguage", true);
    settings().storeInt("MyMultiLanguageID", 26);
    EXPECT_EQ(QuibMultiLanguageString("Full"), "Full in 13");
    EXPECT_EQ(LanguageID, 26);
    EXPECT_EQ(QuibMultiLanguageString("Enough"), "Enough in 13");
    for (const char* key : {"Short", "Absent", "Number", "Table", "List"})
        EXPECT_EQ(QuibMultiLanguageString(key), "") << key;
}

TEST_F(MultiLanguage, ADamagedTableCostsALineForEachKindOfDamageHoweverManyTextsItSpoils)
{
    assets_.write("MultiLanguage.plist", "<plist><dict></dict></plist>");
    CapturedStderr withoutTexts;
    // The keys run through the named levels, all of them absent from the table. The report names
    // the first three and counts the others, so 76 levels give 76 - 3 = 73 more.
    for (int level = 1; level <= namedLevels; ++level)
        EXPECT_EQ(QuibMultiLanguageString("Animal" + std::to_string(level)), "");
    EXPECT_EQ(
        withoutTexts.take(),
        "In the asset \"MultiLanguage.plist\", these keys have no English text: \"Animal1\", \"Animal2\", "
        "\"Animal3\" and 73 more\n");

    // One kind of damage per row: a control character, a byte that can't occur in UTF-8, a
    // reference to character 0, a number in place of a string, and a lone 0x7f, which is a control
    // character too. The remaining levels get sound rows, so that they add nothing to the report.
    std::string rows =
        row("Animal1", 14, "<string>Li\x01on</string>") + row("Animal2", 14, "<string>Ti\xffger</string>") +
        row("Animal3", 14, "<string>Bear&#0;ded</string>") + row("Animal4", 14, "<integer>4</integer>") +
        row("Animal5", 14, "<string>\x7f</string>");
    for (int level = 6; level <= namedLevels; ++level)
        rows += row("Animal" + std::to_string(level), 14);
    assets_.write("MultiLanguage.plist", "<plist><dict>" + rows + "</dict></plist>");
    CapturedStderr withDamagedTexts;
    // Unshowable bytes are reported but stay in the text. The reference to character 0 cuts its
    // text short, and the number gives an empty one.
    EXPECT_EQ(QuibMultiLanguageString("Animal1"), "Li\x01on");
    EXPECT_EQ(QuibMultiLanguageString("Animal2"), "Ti\xffger");
    EXPECT_EQ(QuibMultiLanguageString("Animal3"), "Bear");
    EXPECT_EQ(QuibMultiLanguageString("Animal4"), "");
    EXPECT_EQ(
        withDamagedTexts.take(),
        "In the asset \"MultiLanguage.plist\", the English text of these keys is not a string: \"Animal4\"\n"
        "In the asset \"MultiLanguage.plist\", the English text of these keys holds control characters or "
        "bytes that are no UTF-8, which can't be shown: \"Animal1\", \"Animal2\", \"Animal5\"\n"
        "In the asset \"MultiLanguage.plist\", a reference to the character 0 (&#0;) ends the text that "
        "holds it\n");
}

} // namespace
