#include "platform/Settings.h"

#include "platform/File.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gmock/gmock.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

/// What lies in the folder beside its settings file.
std::vector<fs::path> draftsIn(const TemporaryFolder& folder)
{
    std::vector<fs::path> drafts;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        if (entry.path().filename() != "settings.xml")
            drafts.push_back(entry.path());
    return drafts;
}

class SettingsTest : public testing::Test {
protected:
    TemporaryFolder folder_;
    fs::path file_ = folder_.path() / "settings.xml";
};

TEST_F(SettingsTest, ValuesOfEveryKindAndOddKeysOutliveTheRun)
{
    const fs::path file = folder_.path() / "not/made/yet.xml";
    const std::string oddText = " <a b=\"c\">&amp;\t'é'\r\n ";
    {
        Settings settings(file);
        settings.storeBool("Flag_Baby Lion.atlas", true);
        settings.storeBool("off", true);
        settings.storeBool("off", false);
        settings.storeInt("1000", INT_MIN);
        settings.storeFloat("", 1.0f / 3);
        settings.storeString(oddText, oddText);
    }
    const Settings settings(file);
    EXPECT_TRUE(settings.getBool("Flag_Baby Lion.atlas"));
    EXPECT_FALSE(settings.getBool("off"));
    EXPECT_EQ(settings.getInt("1000"), INT_MIN);
    EXPECT_EQ(settings.getFloat(""), 1.0f / 3);
    EXPECT_EQ(settings.getString(oddText), oddText);
}

TEST_F(SettingsTest, WhatIsMissingOrNoNumberReadsAsZero)
{
    Settings settings;
    for (const char* text : {"", "many", "12x", "nan", "inf", "1e99"})
        settings.storeString(text, text);
    for (const char* key : {"absent", "", "many", "12x", "nan", "inf", "1e99"}) {
        EXPECT_EQ(settings.getInt(key), 0) << key;
        EXPECT_EQ(settings.getFloat(key), 0) << key;
        EXPECT_FALSE(settings.getBool(key)) << key;
    }
}

TEST_F(SettingsTest, NothingIsWrittenUnlessAValueChanges)
{
    Settings(file_).storeInt("level", 3);
    Settings settings(file_);
    fs::remove(file_);

    settings.storeInt("level", 3);
    EXPECT_FALSE(fs::exists(file_));
    settings.storeInt("level", 4);
    EXPECT_TRUE(fs::exists(file_));
}

TEST_F(SettingsTest, EachDamagedFileIsKeptAndTheDefaultsApply)
{
    const std::vector<std::string> damaged = {"", R"(<settings><entry key="level" value="3"/><ent)",
                                              "<letter>Dear Sam</letter>",
                                              R"(<settings><entry key="level"/></settings>)"};
    for (const std::string& bytes : damaged) {
        folder_.write("settings.xml", bytes);
        testing::internal::CaptureStderr();
        Settings settings(file_);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file_.string()));
        EXPECT_EQ(settings.getInt("level"), 0);

        settings.storeInt("level", 5);
        EXPECT_EQ(Settings(file_).getInt("level"), 5);
    }

    std::vector<std::string> kept;
    for (const fs::directory_entry& file : fs::directory_iterator(folder_.path())) {
        if (file.path() != file_)
            kept.push_back(readFile(file));
    }
    EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damaged));
}

TEST_F(SettingsTest, AnUnwritablePlaceIsReportedOnceAndValuesStayInMemory)
{
    // Permissions wouldn't stop root.
    folder_.write("a file", "");
    fs::create_directory(folder_.path() / "a folder");
    for (const fs::path& file : {folder_.path() / "a file/settings.xml", folder_.path() / "a folder"}) {
        testing::internal::CaptureStderr();
        Settings settings(file);
        settings.storeInt("level", 1);
        settings.storeInt("level", 2);
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_THAT(log, HasSubstr(file.string()));
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        EXPECT_EQ(settings.getInt("level"), 2);
    }
    EXPECT_TRUE(fs::is_directory(folder_.path() / "a folder"));
}

TEST_F(SettingsTest, AWriterKilledAtAnyMomentLeavesAWholeFileAndAtMostOneDraft)
{
    const std::string ballast(100'000, 'x');
    Settings(file_).storeString("ballast", ballast);
    // As a run killed in the middle of a save would leave it, whether or not the kills below do so again.
    folder_.write("settings.xml.new", "<settings><entry key=\"ballast\" value=\"xx");

    std::mt19937 random(1);
    for (int round = 0, lastCount = 0; round < 60; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            Settings settings(file_);
            for (;;) {
                settings.storeInt("count", settings.getInt("count") + 1);
                if (settings.getInt("count") == lastCount + 1)
                    raise(SIGSTOP);
            }
        }
        // Once it has written, so that however slow the machine, the kill falls among its writes.
        waitpid(writer, nullptr, WUNTRACED);
        kill(writer, SIGCONT);
        usleep(random() % 3000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        ASSERT_LE(draftsIn(folder_).size(), 1) << "round " << round;
        // The next run does away with it, whether or not it saves.
        const Settings settings(file_);
        ASSERT_THAT(draftsIn(folder_), IsEmpty()) << "round " << round;
        ASSERT_TRUE(settings.getString("ballast") == ballast) << "round " << round;
        ASSERT_GT(settings.getInt("count"), lastCount);
        lastCount = settings.getInt("count");
    }
}

TEST_F(SettingsTest, TwoProgramsSavingTheSameFileTakeTurns)
{
    const std::string ballast(100'000, 'x');
    Settings(file_).storeString("ballast", ballast);
    const TemporaryFolder logs;

    std::vector<pid_t> writers;
    for (const std::string name : {"a", "b"}) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            // A failed save says so on the standard error.
            std::freopen((logs.path() / name).c_str(), "w", stderr);
            Settings settings(file_);
            // Of many lengths, so that a file read while another takes its place shows it.
            for (int count = 1; count <= 1000; ++count)
                settings.storeString(name, std::string(count % 200, 'y'));
            std::_Exit(0);
        }
        writers.push_back(writer);
    }
    // A third one starts meanwhile, again and again, and must neither take their drafts from them nor
    // find a file that isn't whole.
    int wholeReads = 0;
    int reads = 0;
    for (std::size_t done = 0; done < writers.size();) {
        wholeReads += Settings(file_).getString("ballast") == ballast;
        ++reads;
        int status = 0;
        for (const pid_t writer : writers) {
            if (waitpid(writer, &status, WNOHANG) == writer) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                ++done;
            }
        }
    }
    EXPECT_EQ(wholeReads, reads);

    for (const char* name : {"a", "b"})
        EXPECT_EQ(readFile(logs.path() / name), "") << name;
    EXPECT_THAT(draftsIn(folder_), IsEmpty());
    EXPECT_TRUE(Settings(file_).getString("ballast") == ballast);
}

} // namespace
