#include "platform/Assets.h"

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
    ASSERT_TRUE(std::filesystem::exists(assets_.path() / sideways));

    const std::vector<std::string> names = {sideways, "inner/../" + sideways, outside.path() / "private.txt"};
    for (const std::string& name : names)
        EXPECT_EQ(readAsset(name), std::nullopt) << name;
    EXPECT_EQ(badAssets_, names);

    assets_.write("two..dots and a blank", "a\0\r\nb"s);
    EXPECT_EQ(readAsset("two..dots and a blank"), "a\0\r\nb"s);
}

TEST_F(AssetsTest, WhatIsNoReadableFileGivesOneLogLineHoweverOftenItIsAskedFor)
{
    std::filesystem::create_directory(assets_.path() / "folder.png");
    ASSERT_EQ(mkfifo((assets_.path() / "pipe.png").c_str(), 0600), 0);

    const std::vector<std::string> names = {"absent.png", "folder.png", "pipe.png"};
    for (const std::string& name : names) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(readAsset(name), std::nullopt);
        EXPECT_EQ(readAsset(name), std::nullopt);
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::MatchesRegex("[^\n]*" + name + "\": [^\n]+\n"));
    }
    EXPECT_EQ(badAssets_, names);
}

} // namespace
