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
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <random>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// What a save may meet, each set by a test and played in front of the C library's own functions (or of the
// flock that fails everywhere, where that is preloaded).
// Nothing locks, as on NFS without its lock daemon; a writer forked with this set meets it while the others
// lock as ever.
bool locksFail = false;
// A file system that makes each file as if asked for 0666, whatever it is asked for, and can't change a mode.
bool modesFixed = false;
// A program that doesn't keep to the turns, let in once, with the path of the file, as a save first writes.
std::function<void(const fs::path&)> duringWrite;

template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" int flock(int fd, int operation)
{
    if (locksFail) {
        errno = ENOLCK;
        return -1;
    }
    static auto* const flock = next<int(int, int)>("flock");
    return flock(fd, operation);
}

extern "C" int fchmod(int fd, mode_t mode)
{
    if (modesFixed) {
        errno = EPERM;
        return -1;
    }
    static auto* const fchmod = next<int(int, mode_t)>("fchmod");
    return fchmod(fd, mode);
}

extern "C" int open(const char* file, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    static auto* const open = next<int(const char*, int, ...)>("open");
    return open(file, flags, modesFixed && (flags & O_CREAT) != 0 ? 0666 : mode);
}

extern "C" ssize_t write(int fd, const void* bytes, size_t size)
{
    // Tested first, since the threads of a game write too.
    if (duringWrite) {
        const auto meet = std::exchange(duringWrite, nullptr);
        std::error_code ignored;
        meet(fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored));
    }
    static auto* const write = next<ssize_t(int, const void*, size_t)>("write");
    return write(fd, bytes, size);
}

namespace {

/// Sets what a save meets for as long as it lives.
class Meeting {
public:
    explicit Meeting(bool& what, bool on = true) : what_(what), before_(std::exchange(what, on)) {}
    Meeting(const Meeting&) = delete;
    Meeting& operator=(const Meeting&) = delete;
    ~Meeting() { what_ = before_; }

private:
    bool& what_;
    bool before_;
};

/// Sets the umask for as long as it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : before_(umask(mask)) {}
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;
    ~Umask() { umask(before_); }

private:
    mode_t before_;
};

const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

const passwd& nobody()
{
    static const passwd* const user = getpwnam("nobody");
    if (!user)
        throw std::runtime_error("there is no user nobody");
    return *user;
}

/// Makes this process another user than root, whom every permission binds (root passes them all).
bool becomeNobody()
{
    return setgroups(0, nullptr) == 0 && setgid(nobody().pw_gid) == 0 && setuid(nobody().pw_uid) == 0;
}

void giveToNobody(const fs::path& path)
{
    if (lchown(path.c_str(), nobody().pw_uid, nobody().pw_gid) != 0)
        throw std::runtime_error("can't give " + path.string() + " to nobody");
}

/// Runs the body in a child as the user nobody, with its standard error in the log, and gives whether it
/// exited with the body's true.
bool asNobody(const fs::path& log, const std::function<bool()>& body)
{
    const pid_t child = fork();
    if (child == 0) {
        std::freopen(log.c_str(), "w", stderr);
        const bool done = becomeNobody() && body();
        // As a file, the standard error is no longer unbuffered.
        std::fflush(stderr);
        std::_Exit(done ? 0 : 1);
    }
    int status = 0;
    return child != -1 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

std::string readAll(int fd)
{
    std::string bytes;
    char buffer[4096];
    for (ssize_t got = 0; (got = pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()))) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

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
    /// finds that nothing locks. With a mode, the file has it, and the writers are a user whom permissions
    /// bind, to whom the folder and the file belong.
    void saveSideBySide(const std::vector<std::string>& names, int stores,
                        std::optional<fs::perms> mode = {}) const
    {
        const std::string ballast(100'000, 'x');
        Settings(file_).storeString("ballast", ballast);
        if (mode) {
            giveToNobody(folder_.path());
            giveToNobody(file_);
            fs::permissions(file_, *mode);
        }
        const TemporaryFolder logs;

        std::vector<pid_t> writers;
        for (const std::string& name : names) {
            const pid_t writer = fork();
            ASSERT_NE(writer, -1);
            if (writer == 0) {
                locksFail = name == "unlocked";
                // A failed save says so on the standard error.
                std::freopen((logs.path() / name).c_str(), "w", stderr);
                if (mode && !becomeNobody())
                    std::_Exit(1);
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
        if (mode) {
            EXPECT_EQ(fs::status(file_).permissions(), *mode);
        }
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

TEST_F(SettingsTest, TheFoldersThatASaveMakesAreItsOwnersAlone)
{
    const Umask ordinary(022);
    const auto lookIn = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(folder_.path(), lookIn);
    Settings(folder_.path() / "share/pellowen/settings.xml").storeInt("level", 1);

    EXPECT_EQ(fs::status(folder_.path()).permissions(), lookIn);
    for (const char* made : {"share", "share/pellowen"})
        EXPECT_EQ(fs::status(folder_.path() / made).permissions(), fs::perms::owner_all) << made;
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
    const Umask ordinary(022);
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
}

TEST_F(SettingsTest, NoOtherUserReadsAPrivateFileThroughADraftThatTheyOpenedEarly)
{
    // As in a home folder: others may look in, and open each draft the moment it appears.
    fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
    const Umask ordinary(022);
    for (const bool locks : {true, false}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path()))
            fs::remove(entry.path());
        Settings(file_).storeString("AnalyticsTrackingId", "none yet");
        fs::permissions(file_, ownerOnly);

        int ready[2];
        int saved[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(saved), 0);
        const pid_t reader = fork();
        ASSERT_NE(reader, -1);
        if (reader == 0) {
            close(saved[1]);
            const int events = inotify_init1(IN_CLOEXEC);
            if (events < 0 || !becomeNobody() ||
                inotify_add_watch(events, folder_.path().c_str(), IN_CREATE) < 0 ||
                ::write(ready[1], "", 1) != 1)
                std::_Exit(255);
            std::vector<int> held;
            for (pollfd waiting[] = {{events, POLLIN, 0}, {saved[0], POLLIN, 0}};;) {
                poll(waiting, 2, -1);
                if ((waiting[0].revents & POLLIN) == 0 && waiting[1].revents != 0)
                    break;
                if ((waiting[0].revents & POLLIN) == 0)
                    continue;
                alignas(inotify_event) char buffer[4096];
                const ssize_t got = read(events, buffer, sizeof buffer);
                for (ssize_t at = 0; at < got;) {
                    const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                    if (const int fd =
                            event->len > 0 ? open((folder_.path() / event->name).c_str(), O_RDONLY) : -1;
                        fd >= 0)
                        held.push_back(fd);
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            // What each held: a draft, and then perhaps the file that it became.
            int read = 0;
            for (const int fd : held)
                read += readAll(fd).find("UA-") != std::string::npos;
            std::_Exit(std::min(read, 254));
        }
        close(ready[1]);
        close(saved[0]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        close(ready[0]);
        {
            const Meeting nothingLocks(locksFail, !locks);
            Settings settings(file_);
            for (int save = 1; save <= 1000; ++save)
                settings.storeString("AnalyticsTrackingId", "UA-" + std::to_string(save));
        }
        close(saved[1]);
        int status = 0;
        waitpid(reader, &status, 0);

        const char* const where = locks ? "where files lock" : "where nothing locks";
        ASSERT_TRUE(WIFEXITED(status)) << where;
        EXPECT_EQ(WEXITSTATUS(status), 0) << where << ": drafts read";
        EXPECT_EQ(fs::status(file_).permissions(), ownerOnly) << where;
    }
}

TEST_F(SettingsTest, ADraftThatAnotherLeftIsNeverFilled)
{
    const fs::path ownDraft = folder_.path() / ("settings.xml." + std::to_string(getpid()) + ".new");
    for (const bool locks : {true, false}) {
        const char* const where = locks ? "where files lock" : "where nothing locks";
        Settings(file_).storeString("AnalyticsTrackingId", "UA-1");
        fs::permissions(file_, ownerOnly);
        const Meeting nothingLocks(locksFail, !locks);
        Settings settings(file_);
        // Left more open than the file, by an earlier version or by a killed writer of the same process id
        // where nothing locks, and opened meanwhile by whoever could.
        const fs::path& left = locks ? draft_ : ownDraft;
        folder_.write(left.filename().string(), "left");
        fs::permissions(left, ownerOnly | fs::perms::group_read | fs::perms::others_read);
        const int opened = open(left.c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(opened, 0);

        settings.storeString("AnalyticsTrackingId", "UA-2");
        EXPECT_EQ(readAll(opened), "left") << where;
        close(opened);
        EXPECT_EQ(Settings::parse(readFile(file_)).at("AnalyticsTrackingId"), "UA-2") << where;
        EXPECT_EQ(fs::status(file_).permissions(), ownerOnly) << where;
    }
}

TEST_F(SettingsTest, ADraftThatStaysMoreOpenThanItsFileIsNeverFilled)
{
    Settings(file_).storeString("AnalyticsTrackingId", "UA-1");
    fs::permissions(file_, ownerOnly);
    testing::internal::CaptureStderr();
    {
        const Meeting fixedModes(modesFixed);
        Settings settings(file_);
        settings.storeString("AnalyticsTrackingId", "UA-2");
        EXPECT_EQ(settings.getString("AnalyticsTrackingId"), "UA-2");
    }
    const std::string log = testing::internal::GetCapturedStderr();

    EXPECT_THAT(log, HasSubstr(quote(file_.string()) + ": the draft can't be given the mode of the file"));
    EXPECT_EQ(linesIn(log), 1) << log;
    EXPECT_EQ(Settings(file_).getString("AnalyticsTrackingId"), "UA-1");
    EXPECT_EQ(fs::status(file_).permissions(), ownerOnly);
    EXPECT_THAT(draftsIn(folder_), IsEmpty());
}

TEST_F(SettingsTest, ADraftTakenAwayWhileItIsFilledNeverTakesTheFilesPlace)
{
    Settings settings(file_);
    settings.storeInt("level", 1);
    const auto savedLevel = [&] { return Settings::parse(readFile(file_)).at("level"); };

    testing::internal::CaptureStderr();
    // By a program that doesn't keep to the turns, and puts a draft of its own in its place.
    fs::path taken;
    duringWrite = [&](const fs::path& draft) {
        taken = draft;
        fs::rename(draft, draft.string() + ".taken");
        std::ofstream(draft) << "theirs";
    };
    settings.storeInt("level", 2);
    testing::internal::GetCapturedStderr();

    ASSERT_FALSE(taken.empty());
    EXPECT_EQ(savedLevel(), "1");
    EXPECT_EQ(readFile(taken), "theirs");
    // Once that program is done, the values are saved on the game's clock.
    fs::remove(taken);
    settings.advance(1);
    EXPECT_EQ(savedLevel(), "2");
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

TEST_F(SettingsTest, AWriterKilledWhileSavingAReadOnlyFileLeavesItSaveable)
{
    Settings(file_).storeInt("level", 1);
    giveToNobody(folder_.path());
    giveToNobody(file_);
    fs::permissions(file_, readOnly);
    const TemporaryFolder logs;
    const fs::path log = logs.path() / "log";
    for (const bool whilePlaying : {false, true}) {
        const char* const when = whilePlaying ? "while the game plays" : "before it starts";
        // What a kill at the end of a save leaves: a draft part filled, read-only as the file is.
        const auto leaveDraft = [&] {
            folder_.write("settings.xml.new", "<settings><entry key=\"level\" value=\"");
            fs::permissions(draft_, readOnly);
        };
        const int level = whilePlaying ? 3 : 2;
        EXPECT_TRUE(asNobody(log, [&] {
            if (!whilePlaying)
                leaveDraft();
            Settings settings(file_);
            if (whilePlaying)
                leaveDraft();
            settings.storeInt("level", level);
            return true;
        })) << when;

        EXPECT_EQ(readFile(log), "") << when;
        EXPECT_EQ(Settings::parse(readFile(file_)).at("level"), std::to_string(level)) << when;
        EXPECT_EQ(fs::status(file_).permissions(), readOnly) << when;
        EXPECT_THAT(draftsIn(folder_), IsEmpty()) << when;
    }
}

TEST_F(SettingsTest, AWriterThatCantLockLeavesAnotherProgramsDraftAloneFromItsStart)
{
    const OthersTurn othersTurn(draft_);
    const Meeting nothingLocks(locksFail);
    Settings settings(file_);
    EXPECT_TRUE(fs::exists(draft_));
    settings.storeInt("level", 1);
    EXPECT_TRUE(fs::exists(draft_));
    EXPECT_EQ(Settings::parse(readFile(file_)).at("level"), "1");
}

TEST_F(SettingsTest, AWriterThatCantLockLeavesTheDraftsOfThoseThatCanAlone)
{
    saveSideBySide({"unlocked", "a", "b", "c", "d"}, 500);
}

TEST_F(SettingsTest, TwoProgramsSavingTheSameFileTakeTurns)
{
    saveSideBySide({"a", "b"}, 1000);
}

TEST_F(SettingsTest, WritersTakeTurnsAtAReadOnlyFileAsAtAnyOther)
{
    saveSideBySide({"a", "b", "c"}, 300, readOnly);
}

} // namespace
