/*
 * Checks what readAsset gives and reports for names that lead outside the asset folder, name no
 * regular file or are hard to print. A refused name gives no value, and is then looked for in
 * badAssets_ and on the standard error.
 */
#include "platform/Assets.h"

#include "support/CapturedStderr.h"
#include "support/Stage.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

using namespace engine;
using namespace std::string_literals;

namespace {

using AssetsTest = Stage;

TEST_F(AssetsTest, ANameCannotLeadOutOfTheFolder)
{
    const TemporaryFolder outside;
    outside.write("private.txt", "private");
    std::filesystem::create_directory(assets_.path() / "inner");
    const std::string sideways = "../" + outside.path().filename().string() + "/private.txt";
    // Proves that the path does lead to the private file, so that the refusals below can't come
    // from a mistyped name.
    ASSERT_TRUE(std::filesystem::exists(assets_.path() / sideways));

    const std::vector<std::string> names = {sideways, "inner/../" + sideways, outside.path() / "private.txt"};
    for (const std::string& name : names)
        EXPECT_EQ(readAsset(name), std::nullopt) << name;
    EXPECT_EQ(badAssets_, names);

    // Two dots inside a name are no way up. The s suffix keeps the zero byte in the text, and the
    // bytes must come back unchanged.
    assets_.write("two..dots and a blank", "a\0\r\nb"s);
    EXPECT_EQ(readAsset("two..dots and a blank"), "a\0\r\nb"s);
}

TEST_F(AssetsTest, WhatIsNoReadableFileGivesOneLogLineHoweverOftenItIsAskedFor)
{
    std::filesystem::create_directory(assets_.path() / "folder.png");
    // Opening a pipe that nobody writes to can block for ever, so a reader that doesn't look first
    // would hang here.
    ASSERT_EQ(mkfifo((assets_.path() / "pipe.png").c_str(), 0600), 0);

    const std::vector<std::string> names = {"absent.png", "folder.png", "pipe.png"};
    for (const std::string& name : names) {
        CapturedStderr captured;
        EXPECT_EQ(readAsset(name), std::nullopt);
        EXPECT_EQ(readAsset(name), std::nullopt);
        EXPECT_THAT(captured.take(), testing::MatchesRegex("[^\n]*" + name + "\": [^\n]+\n"));
    }
    EXPECT_EQ(badAssets_, names);
}

TEST_F(AssetsTest, ANameIsReportedShortAndEscaped)
{
    // An escape character, a byte that begins a UTF-8 character which never follows, and then five
    // million letters: the line must escape the first two and cut the rest.
    const std::string name = "\x1b]0;\xc3(" + std::string(5'000'000, 'z') + ".png";
    CapturedStderr captured;
    EXPECT_EQ(readAsset(name), std::nullopt);
    const std::string log = captured.take();
    EXPECT_THAT(log, testing::StartsWith(R"(Can't use the asset "\x1B]0;\xC3(zzz)"));
    EXPECT_LT(log.size(), 300u);
    ASSERT_EQ(badAssets_.size(), 1u);
    EXPECT_THAT(badAssets_[0], testing::StartsWith(R"(\x1B]0;\xC3(zzz)"));
    EXPECT_THAT(badAssets_[0], testing::EndsWith("z…"));
}

} // namespace
