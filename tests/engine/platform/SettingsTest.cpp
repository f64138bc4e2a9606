#include "platform/Settings.h"

#include "platform/File.h"
#include "platform/Quote.h"
#include "support/Game.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// A writer forked with this set finds that nothing locks, as on NFS without its lock daemon, while the others
// lock as ever.
bool locksFail = false;

} // namespace

// In front of the C library's flock, or of the one that fails everywhere where that is preloaded.
extern "C" int flock(int fd, int operation)
{
    if (locksFail) {
        errno = ENOLCK;
        return -1;
    }
    static auto* const next = reinterpret_cast<int (*)(int, int)>(dlsym(RTLD_NEXT, "flock"));
    return next(fd, operation);
}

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

int linesIn(const std::string& log)
{
    return static_cast<int>(std::count(log.begin(), log.end(), '\n'));
}

/// Holds the lock on a draft as another program saving the file would: flock locks belong to an open file,
/// not to a process.
class OthersTurn {
public:
    explicit OthersTurn(const fs::path& draft)
        : fd_(open(draft.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666))
    {
        if (fd_ < 0 || flock(fd_, LOCK_EX) != 0)
            throw std::runtime_error("can't lock the draft");
    }
    OthersTurn(const OthersTurn&) = delete;
    OthersTurn& operator=(const OthersTurn&) = delete;
    ~OthersTurn() { close(fd_); }

private:
    int fd_;
};

class SettingsTest : public testing::Test {
protected:
    /// Forks a writer for each name, each storing values of many lengths under its name, so that a file read
    /// while another takes its place shows it. A third one starts meanwhile, again and again, and must
    /// neither take their drafts from them nor find a file that isn't whole. The writer named "unlocked"
    /// finds that nothing locks.
    void saveSideBySide(const std::vector<std::string>& names, int stores) const
    {
        const std::string ballast(100'000, 'x');
        Settings(file_).storeString("ballast", ballast);
        const TemporaryFolder logs;

        std::vector<pid_t> writers;
        for (const std::string& name : names) {
            const pid_t writer = fork();
            ASSERT_NE(writer, -1);
            if (writer == 0) {
                locksFail = name == "unlocked";
                // A failed save says so on the standard error.
                std::freopen((logs.path() / name).c_str(), "w", stderr);
                {
                    Settings settings(file_);
                    for (int count = 1; count <= stores; ++count)
                        settings.storeString(name, std::string(count % 200, 'y'));
                }
                std::fflush(stderr);
                std::_Exit(0);
            }
            writers.push_back(writer);
        }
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

        // A save that finds another's turn too long keeps its values for the next, which is no failure.
        for (const std::string& name : names)
            EXPECT_THAT(readFile(logs.path() / name), testing::Not(HasSubstr("Can't"))) << name;
        EXPECT_THAT(draftsIn(folder_), IsEmpty());
        EXPECT_TRUE(Settings(file_).getString("ballast") == ballast);
    }

    TemporaryFolder folder_;
    fs::path file_ = folder_.path() / "settings.xml";
    fs::path draft_ = folder_.path() / "settings.xml.new";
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
    // And no draft beside it.
    EXPECT_THAT(std::vector(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
                testing::ElementsAre(file));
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

TEST_F(SettingsTest, ADamagedFileBehindALinkIsKeptBesideItAndTheLinkStays)
{
    fs::create_directory(folder_.path() / "kept");
    folder_.write("kept/settings.xml", "damaged");
    fs::create_symlink("kept/settings.xml", file_);

    testing::internal::CaptureStderr();
    Settings(file_).storeInt("level", 1);
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("kept/settings.xml.damaged"));

    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_EQ(readFile(folder_.path() / "kept/settings.xml.damaged"), "damaged");
    EXPECT_EQ(Settings(folder_.path() / "kept/settings.xml").getInt("level"), 1);
}

TEST_F(SettingsTest, ItsLinesQuoteThePathAsTheyQuoteWhatAFileHolds)
{
    const std::string folder = "say \"hi\"\n";
    fs::create_directory(folder_.path() / folder);
    folder_.write(folder + "/settings.xml", "damaged");
    const fs::path file = folder_.path() / folder / "settings.xml";

    testing::internal::CaptureStderr();
    const Settings settings(file);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_THAT(log, HasSubstr("in " + quote(file.string()) + " ("));
    EXPECT_THAT(log, HasSubstr("kept as " + quote(file.string() + ".damaged")));
    EXPECT_EQ(linesIn(log), 1) << log;
}

TEST_F(SettingsTest, AnUnwritablePlaceIsReportedOnceAndValuesStayInMemory)
{
    // Permissions wouldn't stop root.
    folder_.write("a file", "");
    fs::create_directory(folder_.path() / "a folder");
    for (const fs::path& file :
         {folder_.path() / "a file/settings.xml", folder_.path() / "a folder", file_}) {
        testing::internal::CaptureStderr();
        Settings settings(file);
        // This one becomes a folder while the game runs, and each save fails once its draft is full.
        if (file == file_)
            fs::create_directory(file_);
        settings.storeInt("level", 1);
        settings.storeInt("level", 2);
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_THAT(log, HasSubstr(file.string()));
        EXPECT_EQ(linesIn(log), 1) << log;
        EXPECT_EQ(settings.getInt("level"), 2);
    }
    EXPECT_TRUE(fs::is_directory(folder_.path() / "a folder"));
    EXPECT_TRUE(fs::is_directory(file_));
    // No draft is left behind.
    EXPECT_THAT(draftsIn(folder_),
                testing::UnorderedElementsAre(folder_.path() / "a file", folder_.path() / "a folder"));
}

TEST_F(SettingsTest, ADraftThatIsNoFileIsRefusedAndTheGamePlaysOn)
{
    const fs::path elsewhere = folder_.path() / "elsewhere";
    const fs::path log = folder_.path() / "log";
    const std::vector<std::pair<const char*, fs::file_type>> drafts = {{"a pipe", fs::file_type::fifo},
                                                                       {"a folder", fs::file_type::directory},
                                                                       {"a link", fs::file_type::symlink}};
    for (const auto& [kind, type] : drafts) {
        if (type == fs::file_type::fifo)
            mkfifo(draft_.c_str(), 0666);
        if (type == fs::file_type::directory)
            fs::create_directory(draft_);
        if (type == fs::file_type::symlink)
            fs::create_symlink(elsewhere, draft_);

        const pid_t game = fork();
        ASSERT_NE(game, -1);
        if (game == 0) {
            std::freopen(log.c_str(), "w", stderr);
            // Opening a pipe that nobody reads could wait for ever.
            alarm(10);
            bool played = false;
            {
                Settings settings(file_);
                settings.storeInt("level", 1);
                settings.storeInt("level", 2);
                played = settings.getInt("level") == 2;
            }
            // As a file, the standard error is no longer unbuffered.
            std::fflush(stderr);
            std::_Exit(played ? 0 : 1);
        }
        int status = 0;
        waitpid(game, &status, 0);
        const std::string lines = readFile(log);

        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << kind;
        EXPECT_THAT(lines, HasSubstr(draft_.string() + "\" is not a regular file")) << kind;
        EXPECT_EQ(linesIn(lines), 1) << kind << lines;
        EXPECT_EQ(fs::symlink_status(draft_).type(), type) << kind;
        EXPECT_FALSE(fs::exists(file_)) << kind;
        EXPECT_FALSE(fs::exists(elsewhere)) << kind;
        fs::remove(draft_);
    }
}

TEST_F(SettingsTest, ASaveGoesThroughLinksToTheirTargetAndKeepsItsMode)
{
    const fs::path target = folder_.path() / "kept/settings.xml";
    const fs::path secondLink = folder_.path() / "kept/link.xml";
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    for (const std::string layout : {"a file", "a link", "a link to a link", "a dangling link"}) {
        fs::remove(file_);
        fs::remove_all(target.parent_path());
        fs::create_directory(target.parent_path());
        const fs::path saved = layout == "a file" ? file_ : target;
        if (layout != "a dangling link") {
            Settings(saved).storeInt("level", 1);
            fs::permissions(saved, ownerOnly);
        }
        if (layout == "a link" || layout == "a dangling link")
            fs::create_symlink("kept/settings.xml", file_);
        if (layout == "a link to a link") {
            fs::create_symlink("settings.xml", secondLink);
            fs::create_symlink(folder_.path() / "kept/link.xml", file_);
        }

        Settings(file_).storeInt("level", 2);

        EXPECT_EQ(Settings(saved).getInt("level"), 2) << layout;
        EXPECT_EQ(fs::is_symlink(file_), layout != "a file") << layout;
        if (layout != "a dangling link") {
            EXPECT_EQ(fs::status(saved).permissions(), ownerOnly) << layout;
        }
        // No draft is left beside either.
        std::vector<fs::path> others;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.path())) {
            if (entry.path() != file_ && entry.path() != target.parent_path() && entry.path() != target &&
                entry.path() != secondLink)
                others.push_back(entry.path());
        }
        EXPECT_THAT(others, IsEmpty()) << layout;
    }
}

TEST_F(SettingsTest, AChainOfAsManyLinksAsTheSystemFollowsIsSavedThrough)
{
    Settings(file_).storeInt("level", 1);
    // Linux follows 40 and no more.
    fs::path link = file_;
    for (int links = 1; links <= 41; ++links) {
        const fs::path next = folder_.path() / ("link" + std::to_string(links));
        fs::create_symlink(link.filename(), next);
        link = next;
        if (links < 40)
            continue;
        testing::internal::CaptureStderr();
        Settings settings(link);
        settings.storeInt("level", links);
        const std::string log = testing::internal::GetCapturedStderr();

        EXPECT_EQ(Settings(file_).getInt("level"), 40) << links;
        EXPECT_EQ(settings.getInt("level"), links);
        if (links == 40)
            EXPECT_THAT(log, IsEmpty());
        else
            EXPECT_THAT(log, HasSubstr("Too many levels of symbolic links"));
    }
}

TEST_F(SettingsTest, APrivateFileStaysPrivateWhileItIsSaved)
{
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    const mode_t umaskBefore = umask(022);
    for (const std::string layout : {"a private file", "a damaged private file"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path()))
            fs::remove(entry.path());
        if (layout == "a private file")
            Settings(file_).storeInt("level", 1);
        else
            folder_.write("settings.xml", "damaged");
        fs::permissions(file_, ownerOnly);

        // Large values, so that each draft is filled for long enough to be seen.
        std::atomic<bool> saving = true;
        int filledDraftsSeen = 0;
        int openDraftsSeen = 0;
        std::thread watcher([&] {
            const std::vector drafts = {draft_, folder_.path() /
                                                    ("settings.xml." + std::to_string(getpid()) + ".new")};
            while (saving) {
                for (const fs::path& draft : drafts) {
                    struct stat status {};
                    if (lstat(draft.c_str(), &status) != 0 || status.st_size == 0)
                        continue;
                    ++filledDraftsSeen;
                    openDraftsSeen += (status.st_mode & 077) != 0;
                }
            }
        });
        testing::internal::CaptureStderr();
        {
            Settings settings(file_);
            for (char round = 'a'; round <= 't'; ++round)
                settings.storeString("ballast", std::string(std::size_t{4} << 20, round));
        }
        testing::internal::GetCapturedStderr();
        saving = false;
        watcher.join();

        EXPECT_GT(filledDraftsSeen, 0) << layout;
        EXPECT_EQ(openDraftsSeen, 0) << layout << ": of " << filledDraftsSeen << " seen filled";
        EXPECT_EQ(fs::status(file_).permissions(), ownerOnly) << layout;
        EXPECT_TRUE(Settings(file_).getString("ballast") == std::string(std::size_t{4} << 20, 't')) << layout;
    }
    umask(umaskBefore);
}

TEST_F(SettingsTest, ValuesHeldBackByAnotherProgramAreSavedOnTheGamesClockOnceItIsDone)
{
    const auto savedLevel = [&] {
        return fs::exists(file_) ? Settings::parse(readFile(file_))["level"] : std::string("none");
    };
    Settings settings(file_);
    {
        const OthersTurn othersTurn(draft_);
        testing::internal::CaptureStderr();
        settings.storeInt("level", 1);
        testing::internal::GetCapturedStderr();
        // No retry can get through meanwhile.
        settings.advance(1.5);
    }
    EXPECT_EQ(savedLevel(), "none");
    // About once a second: the last try was at the end of the hold.
    for (int frame = 1; frame < 60; ++frame)
        settings.advance(1.0 / 60);
    EXPECT_EQ(savedLevel(), "none");
    settings.advance(1.0 / 60);
    EXPECT_EQ(savedLevel(), "1");
    EXPECT_THAT(draftsIn(folder_), IsEmpty());

    // The game's own frames do it.
    const fs::path gameFile = folder_.path() / "game.xml";
    auto othersTurn = std::make_optional<OthersTurn>(gameFile.string() + ".new");
    testing::internal::CaptureStderr();
    Game game({.settings = gameFile});
    game->wait(2);
    testing::internal::GetCapturedStderr();
    ASSERT_FALSE(fs::exists(gameFile));
    othersTurn.reset();
    game->wait(1.1);
    EXPECT_TRUE(fs::exists(gameFile));
    EXPECT_EQ(Settings(gameFile).getString("Scale_Ratio"), "1");
}

TEST_F(SettingsTest, WhileAnotherProgramSavesTheValuesWaitInMemoryWithoutHoldingUpTheGame)
{
    Settings(file_).storeInt("count", 0);
    const auto savedCount = [&] { return Settings::parse(readFile(file_)).at("count"); };

    testing::internal::CaptureStderr();
    {
        Settings settings(file_);
        {
            const OthersTurn othersTurn(draft_);
            const auto start = std::chrono::steady_clock::now();
            for (int count = 1; count <= 100; ++count) {
                settings.storeInt("count", count);
                // Far more than these saves take, and less than the wait of a single one that waits its turn.
                ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << count;
            }
            EXPECT_EQ(savedCount(), "0");
        }
        // The next save finds the draft free, even if no value changes.
        settings.storeInt("count", 100);
        EXPECT_EQ(savedCount(), "100");

        // What still waits when the run ends is saved then.
        const OthersTurn othersTurn(draft_);
        settings.storeInt("count", 101);
    }
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_EQ(savedCount(), "101");
    EXPECT_THAT(log, HasSubstr(file_.string()));
    EXPECT_EQ(linesIn(log), 1) << log;
    EXPECT_THAT(draftsIn(folder_), IsEmpty());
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

TEST_F(SettingsTest, AWriterThatCantLockLeavesTheDraftsOfThoseThatCanAlone)
{
    saveSideBySide({"unlocked", "a", "b", "c", "d"}, 500);
}

TEST_F(SettingsTest, TwoProgramsSavingTheSameFileTakeTurns)
{
    saveSideBySide({"a", "b"}, 1000);
}

} // namespace
