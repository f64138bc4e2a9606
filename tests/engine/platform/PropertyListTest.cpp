/*
 * Tests the reading of XML property lists: which values each getter takes from the root
 * dictionary, what it gives for a value of another kind, and which files are refused as a whole
 * and reported.
 */
#include "platform/PropertyList.h"

#include "support/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using PropertyListTest = Stage;

TEST_F(PropertyListTest, ReadsTheRootDictionary)
{
    // The inner dictionary has a "name" of its own, which must not replace the one at the root.
    assets_.write("list.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist SYSTEM "PropertyList-1.0.dtd">
        <plist version="1.0"><dict>
            <key>name</key> <!-- a comment --> <string>Löwe &amp; cub</string>
            <key>count</key><integer> 12 </integer>
            <key>angle</key><real>-1.5e2</real>
            <key>quoted</key><string>0.25</string>
            <key>absurd</key><real>nan</real>
            <key>on</key><true/>
            <key>inner</key><dict><key>name</key><string>hidden</string></dict>
            <key>words</key><array><string>one</string><string/><integer>3</integer><dict/></array>
        </dict></plist>)");
    const PropertyList list = PropertyList::load("list.plist").value();

    // Numbers are read from their text whatever the element: blanks around 12 are skipped, -1.5e2
    // is -150, a string holding 0.25 counts, and true is 1.
    EXPECT_EQ(list.text("name"), "Löwe & cub");
    EXPECT_EQ(list.number("count"), 12);
    EXPECT_EQ(list.number("angle"), -150);
    EXPECT_EQ(list.number("quoted"), 0.25f);
    EXPECT_EQ(list.number("on"), 1);
    // Each element keeps its place: an empty string stays an empty string, while a number or a
    // dictionary leaves a gap.
    EXPECT_THAT(list.strings("words"), ElementsAre("one", "", std::nullopt, std::nullopt));

    // The fallback covers a missing key, a text, "nan" and both containers alike, so only has()
    // below tells a missing key from a value of the wrong kind.
    for (const char* key : {"absent", "name", "absurd", "inner", "words"})
        EXPECT_EQ(list.number(key, 7), 7) << key;
    EXPECT_THAT(list.text("words"), IsEmpty());
    EXPECT_THAT(list.strings("name"), IsEmpty());
    for (const char* key : {"name", "inner", "words"})
        EXPECT_TRUE(list.has(key)) << key;
    EXPECT_FALSE(list.has("absent"));
}

TEST_F(PropertyListTest, ADamagedFileIsReported)
{
    const std::map<std::string, std::string> files = {
        {"empty", ""},
        {"binary", "bplist00\xd1\x01\x02"},
        {"truncated", "<plist><dict><key>a</key><real>1</real>"},
        {"root array", "<plist><array/></plist>"},
        {"last key alone", "<plist><dict><key>a</key></dict></plist>"},
        {"two keys", "<plist><dict><key>a</key><key>b</key><true/></dict></plist>"},
    };
    for (const auto& [name, bytes] : files) {
        assets_.write(name, bytes);
        EXPECT_FALSE(PropertyList::load(name)) << name;
        // Empties the list as it reads it, so that each file must be reported by itself and just
        // once.
        EXPECT_THAT(std::exchange(badAssets_, {}), ElementsAre(name));
    }
}

} // namespace
