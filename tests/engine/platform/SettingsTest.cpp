#include "platform/Settings.h"

#include "platform/File.h"
#include "platform/Quote.h"
#include "support/CapturedStderr.h"
#include "support/Game.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

using namespace engine;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// What a save, or the reading before it, may meet, each set by a test and played in front of the C library's
// own functions (or of the flock that fails everywhere, where that is preloaded).
// Nothing locks, as on NFS without its lock daemon; a writer forked with this set meets it while the others
// lock as ever.
bool locksFail = false;
// A file system that makes each file as if asked for 0666, whatever it is asked for, and can't change a mode.
bool modesFixed = false;
// A program that doesn't keep to the turns, let in once, with the path of the file, as a save first writes,
// or with the path of the draft, just before a save renames it.
std::function<void(const fs::path&)> duringWrite;
std::function<void(const fs::path&)> beforeRename;
// A failing disk: of the look-ups of one file, the one after as many as pass fails with EIO, and the disk
// recovers. The file is told by its device and inode, wherever the path that names it leads.
struct FailingLookUp {
    dev_t device = 0;
    ino_t inode = 0;
    int passing = -1;
} failingLookUp;
// Another program that writes one file anew in place, as some editors save, met by as many reads of it as it
// is let in: just before the read, it has emptied the file, which the read then finds ended early, and writes
// its bytes in once the read is done; or, quicker, it has written them already, and the read finds the file
// longer than it was when it was opened.
struct Rewriting {
    fs::path file;
    std::string bytes;
    int reads = 0;
    bool quick = false;
} rewriting;
// Each pause that a thread of the process makes, as a save does while it waits for another's turn.
std::atomic<int> pauses = 0;
// A steady clock that moves only with those pauses, so that a wait lasts as many of them however long the
// machine keeps the thread from running.
bool clockHeld = false;
std::atomic<long long> heldClock = 0;
// Each time that this process has found another's turn at a draft: locked, or shut to it.
int othersTurnsMet = 0;
// A watcher that stops the writer at a moment that a test must see, told the path of each file that an open
// has just made, or that a write has just put bytes in.
std::function<void(const fs::path&)> afterMaking;
std::function<void(const fs::path&)> afterWrite;

// What root makes a second user, and a group that a writer joins only where it is told to: none of the
// system's lists needs them.
constexpr uid_t secondUser = 65533;
constexpr gid_t secondGroup = 65533;
// A user whom the system lists, as these tests see it, in the second group besides its own: none of the
// system's own lists need have a user in two groups.
constexpr uid_t listedUser = 65532;
constexpr gid_t listedGroup = 65532;
constexpr char listedName[] = "pellowen-listed";

template <class Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

fs::path pathOf(int fd)
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ignored);
}

} // namespace

extern "C" int flock(int fd, int operation)
{
    if (locksFail) {
        errno = ENOLCK;
        return -1;
    }
    static auto* const flock = next<int(int, int)>("flock");
    const int locked = flock(fd, operation);
    if (locked != 0 && errno == EWOULDBLOCK)
        ++othersTurnsMet;
    return locked;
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
    const int fd = open(file, flags, modesFixed && (flags & O_CREAT) != 0 ? 0666 : mode);
    if (fd < 0 && errno == EACCES)
        ++othersTurnsMet;
    if (afterMaking && fd >= 0 && (flags & O_CREAT) != 0)
        afterMaking(pathOf(fd));
    return fd;
}

extern "C" ssize_t write(int fd, const void* bytes, size_t size)
{
    // Tested first, since the threads of a game write too.
    if (duringWrite)
        std::exchange(duringWrite, nullptr)(pathOf(fd));
    static auto* const write = next<ssize_t(int, const void*, size_t)>("write");
    const ssize_t written = write(fd, bytes, size);
    if (afterWrite && written > 0)
        afterWrite(pathOf(fd));
    return written;
}

extern "C" int clock_gettime(clockid_t clock, timespec* time)
{
    static auto* const clock_gettime = next<int(clockid_t, timespec*)>("clock_gettime");
    if (!clockHeld || clock != CLOCK_MONOTONIC)
        return clock_gettime(clock, time);
    constexpr long long second = 1'000'000'000;
    const long long now = heldClock;
    *time = {.tv_sec = static_cast<time_t>(now / second), .tv_nsec = static_cast<long>(now % second)};
    return 0;
}

extern "C" int nanosleep(const timespec* duration, timespec* left)
{
    ++pauses;
    if (clockHeld)
        heldClock += duration->tv_sec * 1'000'000'000LL + duration->tv_nsec;
    static auto* const nanosleep = next<int(const timespec*, timespec*)>("nanosleep");
    return nanosleep(duration, left);
}

extern "C" int rename(const char* from, const char* to)
{
    if (beforeRename)
        std::exchange(beforeRename, nullptr)(from);
    static auto* const rename = next<int(const char*, const char*)>("rename");
    return rename(from, to);
}

/// What a look-up that found the status gives on the failing disk.
int onFailingDisk(int looked, const struct stat* status)
{
    if (looked != 0 || failingLookUp.passing < 0 || status->st_dev != failingLookUp.device ||
        status->st_ino != failingLookUp.inode || failingLookUp.passing-- > 0)
        return looked;
    errno = EIO;
    return -1;
}

extern "C" int lstat(const char* file, struct stat* status)
{
    static auto* const lstat = next<int(const char*, struct stat*)>("lstat");
    return onFailingDisk(lstat(file, status), status);
}

extern "C" int stat(const char* file, struct stat* status)
{
    static auto* const stat = next<int(const char*, struct stat*)>("stat");
    return onFailingDisk(stat(file, status), status);
}

extern "C" ssize_t read(int fd, void* bytes, size_t size)
{
    static auto* const read = next<ssize_t(int, void*, size_t)>("read");
    struct stat held {};
    struct stat named {};
    if (rewriting.reads == 0 || fstat(fd, &held) != 0 || stat(rewriting.file.c_str(), &named) != 0 ||
        held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return read(fd, bytes, size);
    --rewriting.reads;
    const auto writeIn = [] {
        const int writing = open(rewriting.file.c_str(), O_WRONLY | O_CLOEXEC);
        static_cast<void>(pwrite(writing, rewriting.bytes.data(), rewriting.bytes.size(), 0));
        close(writing);
    };
    static_cast<void>(truncate(rewriting.file.c_str(), 0));
    if (rewriting.quick)
        writeIn();
    const ssize_t got = read(fd, bytes, size);
    const int error = errno;
    if (!rewriting.quick)
        writeIn();
    errno = error;
    return got;
}

// The system's lists, with the listed user in them.
extern "C" int getpwuid_r(uid_t user, passwd* entry, char* buffer, size_t size, passwd** found)
{
    if (user != listedUser) {
        static auto* const getpwuid_r = next<int(uid_t, passwd*, char*, size_t, passwd**)>("getpwuid_r");
        return getpwuid_r(user, entry, buffer, size, found);
    }
    *found = nullptr;
    if (size < sizeof listedName)
        return ERANGE;
    std::memcpy(buffer, listedName, sizeof listedName);
    char* const none = buffer + sizeof listedName - 1;
    *entry = {.pw_name = buffer,
              .pw_passwd = none,
              .pw_uid = listedUser,
              .pw_gid = listedGroup,
              .pw_gecos = none,
              .pw_dir = none,
              .pw_shell = none};
    *found = entry;
    return 0;
}

extern "C" int getgrouplist(const char* user, gid_t group, gid_t* groups, int* count)
{
    if (std::strcmp(user, listedName) != 0) {
        static auto* const getgrouplist = next<int(const char*, gid_t, gid_t*, int*)>("getgrouplist");
        return getgrouplist(user, group, groups, count);
    }
    const gid_t listed[] = {group, secondGroup};
    const int room = *count;
    *count = static_cast<int>(std::size(listed));
    if (room < *count)
        return -1;
    std::copy(std::begin(listed), std::end(listed), groups);
    return *count;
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

/// Sets the temporary folder for as long as it lives.
class TemporaryFolderIs {
public:
    explicit TemporaryFolderIs(const fs::path& folder)
    {
        if (const char* const given = std::getenv("TMPDIR"))
            before_ = given;
        setenv("TMPDIR", folder.c_str(), 1);
    }
    TemporaryFolderIs(const TemporaryFolderIs&) = delete;
    TemporaryFolderIs& operator=(const TemporaryFolderIs&) = delete;
    ~TemporaryFolderIs()
    {
        if (before_)
            setenv("TMPDIR", before_->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

private:
    std::optional<std::string> before_;
};

const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
const auto readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
const auto groupWrites = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                         fs::perms::group_write | fs::perms::others_read;
// A folder that its owner alone may write in, and everyone may look in.
const auto lookIn = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                    fs::perms::others_read | fs::perms::others_exec;

/// Whom a process of these tests is. Root may be any user in any groups, whether or not the system lists
/// them; any other user can be only itself.
struct User {
    uid_t id;
    gid_t group;
    // Besides its own; root's children join no others.
    std::vector<gid_t> moreGroups;
};

bool asRoot()
{
    return geteuid() == 0;
}

/// The writer in a test of permissions, whom they bind. Root passes them all, so where the tests run as root,
/// it is nobody; any other user is bound by them already, and writes as itself.
User writer()
{
    if (!asRoot())
        return {geteuid(), getegid()};
    static const passwd* const nobody = getpwnam("nobody");
    if (!nobody)
        throw std::runtime_error("there is no user nobody");
    return {nobody->pw_uid, nobody->pw_gid};
}

/// A group of the user who runs the tests besides its own, if it belongs to one.
std::optional<gid_t> anotherGroupOfMine()
{
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(
        static_cast<std::size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    for (const gid_t group : groups)
        if (group != getegid())
            return group;
    return std::nullopt;
}

// In a child that forkChild forked, the test that forked it.
pid_t forkedBy = 0;

/// Has the child killed once the test that forked it ends, however it ends, so that no writer outlives its
/// test; one whose test has ended already ends at once.
void endWithTheTest()
{
    if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != forkedBy)
        std::_Exit(128 + SIGKILL);
}

/// Makes this process the user; one that isn't root is only ever itself.
bool become(const User& user)
{
    if (!asRoot())
        return user.id == geteuid();
    if (setgroups(user.moreGroups.size(), user.moreGroups.data()) != 0 || setgid(user.group) != 0 ||
        setuid(user.id) != 0)
        return false;
    // The new rights undo what a child was told to do when its test ends.
    if (forkedBy != 0)
        endWithTheTest();
    return true;
}

/// Gives the file to the user and its group: as any user may, where it is the file's owner and belongs to the
/// group.
void giveTo(const fs::path& path, const User& user)
{
    if (lchown(path.c_str(), user.id, user.group) != 0)
        throw std::runtime_error("can't give " + path.string() + " to " + std::to_string(user.id) + ":" +
                                 std::to_string(user.group));
}

/// Forks a child that runs the body and exits with the status that it gives. Whatever the body does, the
/// child never comes back into the tests, whose rest it would run: one whose body throws says why on its
/// standard error, and exits with 1. It ends with the test, however the test ends: since it is told so when
/// the thread that forked it ends, only the test's own thread forks.
pid_t forkChild(const std::function<int()>& body)
{
    const pid_t test = getpid();
    const pid_t child = fork();
    if (child == -1)
        throw std::runtime_error("can't start a child");
    if (child > 0)
        return child;
    forkedBy = test;
    endWithTheTest();
    int status = 1;
    try {
        status = body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fputs("the body threw\n", stderr);
    }
    // As a file, the standard error is no longer unbuffered.
    std::fflush(stderr);
    std::_Exit(status);
}

/// A child process that runs the body as the user once it is let go, with its standard error in the log.
class Child {
public:
    Child(const User& user, const fs::path& log, const std::function<bool()>& body)
    {
        int go[2];
        if (pipe(go) != 0)
            throw std::runtime_error("can't start a child");
        pid_ = forkChild([&] {
            close(go[1]);
            char byte = 0;
            std::freopen(log.c_str(), "w", stderr);
            return read(go[0], &byte, 1) == 1 && become(user) && body() ? 0 : 1;
        });
        close(go[0]);
        go_ = go[1];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        if (go_ >= 0)
            close(go_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

    void letGo()
    {
        static_cast<void>(::write(go_, "", 1));
        close(std::exchange(go_, -1));
    }

    /// Whether it exited with the body's true.
    bool succeeded()
    {
        int status = 0;
        return waitpid(std::exchange(pid_, -1), &status, 0) != -1 && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid_ = -1;
    int go_ = -1;
};

/// Runs the body in a child as the user, with its standard error in the log, and gives whether it exited
/// with the body's true.
bool as(const User& user, const fs::path& log, const std::function<bool()>& body)
{
    Child child(user, log, body);
    child.letGo();
    return child.succeeded();
}

/// Whether the process has ended, or has been sent the signal that kills it. Sent to the process, the signal
/// stays among those pending for the whole process (ShdPnd) while it exits, until it is reaped, though the
/// thread's own set (SigPnd) no longer holds it once the thread has begun to exit.
bool killedOrEnded(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    if (!status)
        return true;
    for (std::string line; std::getline(status, line);) {
        // As "State:\tZ (zombie)".
        if (line.starts_with("State:") && line.size() > 7 && (line[7] == 'Z' || line[7] == 'X'))
            return true;
        if ((line.starts_with("SigPnd:") || line.starts_with("ShdPnd:")) &&
            (std::stoull(line.substr(7), nullptr, 16) >> (SIGKILL - 1) & 1) != 0)
            return true;
    }
    return false;
}

/// Lets the failing disk fail a look-up of what the path names, after as many of them as pass.
void failLookUpOf(const fs::path& path, int passing)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        throw std::runtime_error("can't look up " + path.string());
    failingLookUp = {status.st_dev, status.st_ino, passing};
}

/// Whether the look-up let fail has failed; the disk recovers either way.
bool lookUpFailed()
{
    return std::exchange(failingLookUp, {}).passing < 0;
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

/// Gives the file the modification time of one that nobody has touched for the seconds given, a minute
/// unless told; ahead of the clock where they are fewer than none, as a clock set back leaves a file.
void makeOld(const fs::path& file, int secondsAgo = 60)
{
    timespec old{};
    clock_gettime(CLOCK_REALTIME, &old);
    old.tv_sec -= secondsAgo;
    const timespec times[] = {old, old};
    if (utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
        throw std::runtime_error("can't make " + file.string() + " old");
}

/// Where a process that comes to a moment stops until a watcher in another has seen it, so that the moment
/// comes and is seen however busy the machine. Made before the fork, so that both have its ends.
class Rendezvous {
public:
    Rendezvous()
    {
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_) != 0)
            throw std::runtime_error("can't make a rendezvous");
    }
    Rendezvous(const Rendezvous&) = delete;
    Rendezvous& operator=(const Rendezvous&) = delete;
    ~Rendezvous()
    {
        for (const int end : ends_) {
            if (end >= 0)
                close(end);
        }
    }

    /// At the moment: tells the watcher, and waits until it has seen it, or is gone.
    void arrive()
    {
        closeEnd(watcher);
        char byte = 0;
        if (send(ends_[comer], &byte, 1, MSG_NOSIGNAL) == 1)
            static_cast<void>(recv(ends_[comer], &byte, 1, 0));
    }
    /// Comes to no more moments, so that the watcher stops waiting for them once the others have gone too.
    void leave() { closeEnd(comer); }

    /// Whether one has come to a moment, without waiting for one.
    bool arrived()
    {
        char byte = 0;
        return recv(ends_[watcher], &byte, 1, MSG_DONTWAIT) == 1;
    }
    /// Waits for the next moment; false once no process that could come to one is left.
    bool await()
    {
        closeEnd(comer);
        char byte = 0;
        return recv(ends_[watcher], &byte, 1, 0) == 1;
    }
    /// Lets the one that came to the moment go on.
    void letGoOn()
    {
        const char byte = 0;
        static_cast<void>(send(ends_[watcher], &byte, 1, MSG_NOSIGNAL));
    }

private:
    enum End { comer, watcher };

    void closeEnd(End end)
    {
        if (ends_[end] >= 0)
            close(std::exchange(ends_[end], -1));
    }

    int ends_[2] = {-1, -1};
};

/// Whether the path is that of a draft beside the settings file in the folder, as a descriptor names it.
bool isDraftIn(const fs::path& folder, const fs::path& path)
{
    return path.parent_path() == folder && path.filename() != "settings.xml";
}

/// What a watcher saw of the drafts beside a file.
struct DraftsSeen {
    int filled = 0;
    // Of those, the ones that let anyone do what the file doesn't, or whose group, where it is not the
    // file's, gets more than everyone else.
    int moreOpen = 0;
};

/// Stops each writer, this process or a child forked while it lives, just after each time it puts bytes in a
/// draft beside the settings file in the folder, until this process has looked at the drafts there and
/// checked each filled one against the file as it was: a draft is seen while it is filled, however busy the
/// machine.
class DraftWatch {
public:
    DraftWatch(const TemporaryFolder& folder, const Ownership& file)
        : folder_(folder), canonical_(fs::canonical(folder.path())), file_(file), watcher_(getpid())
    {
        afterWrite = [this](const fs::path& written) {
            if (!isDraftIn(canonical_, written))
                return;
            if (getpid() == watcher_)
                look();
            else
                filled_.arrive();
        };
    }
    DraftWatch(const DraftWatch&) = delete;
    DraftWatch& operator=(const DraftWatch&) = delete;
    ~DraftWatch() { afterWrite = nullptr; }

    /// Looks each time that a child stops, until none is left that could.
    void watchChildren()
    {
        while (filled_.await()) {
            look();
            filled_.letGoOn();
        }
    }

    const DraftsSeen& seen() const { return seen_; }

private:
    void look()
    {
        // Writers add the owner's write bit while they fill a draft.
        const mode_t allowed = (static_cast<mode_t>(file_.mode) & 0777) | S_IWUSR;
        for (const fs::path& draft : draftsIn(folder_)) {
            struct stat status {};
            if (lstat(draft.c_str(), &status) != 0 || status.st_size == 0)
                continue;
            const mode_t mode = status.st_mode & 0777;
            const mode_t groupBeyondOthers = (mode >> 3) & 07 & ~mode;
            ++seen_.filled;
            seen_.moreOpen +=
                (mode & ~allowed) != 0 || (status.st_gid != file_.group && groupBeyondOthers != 0);
        }
    }

    const TemporaryFolder& folder_;
    fs::path canonical_;
    Ownership file_;
    pid_t watcher_;
    Rendezvous filled_;
    DraftsSeen seen_;
};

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

/// How writers whom permissions bind share the file in saveSideBySide.
struct Sharing {
    // The file's.
    fs::perms mode;
    // Whom each writer is, by its place; the folder and the file are the first one's, and of the group.
    std::vector<User> users;
    gid_t group;
    fs::perms folderMode = fs::perms::owner_all;
    mode_t umask = 022;
};

class SettingsTest : public testing::Test {
protected:
    /// Forks a writer for each name, each storing values of many lengths under its name, so that a file read
    /// while another takes its place shows it. A third one starts meanwhile, again and again, and must
    /// neither take their drafts from them nor find a file that isn't whole: each writer stops once with its
    /// first draft filled, while one starts. A writer may rightly find another's turn at every store, and
    /// keep its values in memory, so each goes on storing for as long as it does, until it has stopped so.
    /// The writer named "unlocked" finds that nothing locks. Where they share it, the file keeps its mode.
    void saveSideBySide(const std::vector<std::string>& names, int stores,
                        const std::optional<Sharing>& sharing = {}) const
    {
        const std::string ballast(100'000, 'x');
        Settings(file_).storeString("ballast", ballast);
        if (sharing) {
            const User owner{sharing->users.front().id, sharing->group};
            giveTo(folder_.path(), owner);
            fs::permissions(folder_.path(), sharing->folderMode);
            giveTo(file_, owner);
            fs::permissions(file_, sharing->mode);
        }
        const TemporaryFolder logs;
        const fs::path folder = fs::canonical(folder_.path());
        Rendezvous filled;

        std::vector<pid_t> writers;
        for (const std::string& name : names) {
            writers.push_back(forkChild([&] {
                locksFail = name == "unlocked";
                // A failed save says so on the standard error.
                std::freopen((logs.path() / name).c_str(), "w", stderr);
                if (sharing) {
                    umask(sharing->umask);
                    if (!become(sharing->users[writers.size() % sharing->users.size()]))
                        return 1;
                }
                bool kept = true;
                bool stopped = false;
                afterWrite = [&](const fs::path& draft) {
                    if (stopped || !isDraftIn(folder, draft))
                        return;
                    stopped = true;
                    struct stat before {};
                    struct stat after {};
                    kept = lstat(draft.c_str(), &before) == 0;
                    filled.arrive();
                    kept = kept && lstat(draft.c_str(), &after) == 0 && after.st_ino == before.st_ino;
                };
                Settings settings(file_);
                // Each store changes the value, so that each is a save. One that neither fills a draft nor
                // finds another's turn is a fault, which the count of stops then shows.
                for (int count = 1;; ++count) {
                    const int met = othersTurnsMet;
                    settings.storeString(name, std::string(count % 200, 'y'));
                    if (count >= stores && (stopped || othersTurnsMet == met))
                        break;
                }
                return kept ? 0 : 2;
            }));
        }
        int wholeReads = 0;
        int reads = 0;
        int stopped = 0;
        for (std::size_t done = 0; done < writers.size();) {
            const bool arrived = filled.arrived();
            wholeReads += Settings(file_).getString("ballast") == ballast;
            ++reads;
            if (arrived) {
                ++stopped;
                filled.letGoOn();
            }
            int status = 0;
            for (const pid_t writer : writers) {
                if (waitpid(writer, &status, WNOHANG) == writer) {
                    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                    ++done;
                }
            }
        }
        EXPECT_EQ(wholeReads, reads);
        EXPECT_EQ(stopped, static_cast<int>(names.size()));

        // A save that finds another's turn too long keeps its values for the next, which is no failure.
        for (const std::string& name : names)
            EXPECT_THAT(readFile(logs.path() / name), testing::Not(HasSubstr("Can't"))) << name;
        EXPECT_THAT(draftsIn(folder_), IsEmpty());
        EXPECT_TRUE(Settings(file_).getString("ballast") == ballast);
        if (sharing) {
            EXPECT_EQ(fs::status(file_).permissions(), sharing->mode);
        }
    }

    /// Empties the folder and leaves in it a settings file, or a damaged one.
    void startWith(bool damaged) const
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path()))
            fs::remove(entry.path());
        if (damaged)
            folder_.write("settings.xml", "damaged");
        else
            Settings(file_).storeInt("level", 1);
    }

    /// Gives the file the ownership that it starts with, and has the writer save in it, each draft seen while
    /// it is filled. None may be more open than the file was, and the file must end as it is told.
    void saveAGroupsFile(const User& user, const Ownership& start, const Ownership& end) const
    {
        Settings(file_).storeInt("level", 1);
        giveTo(folder_.path(), user);
        giveTo(file_, {start.user, start.group});
        fs::permissions(file_, start.mode);
        const TemporaryFolder logs;
        const fs::path log = logs.path() / "log";

        constexpr int saves = 10;
        DraftWatch watch(folder_, start);
        Child saver(user, log, [&] {
            Settings settings(file_);
            for (int save = 1; save <= saves; ++save)
                settings.storeInt("level", save + 1);
            return true;
        });
        saver.letGo();
        watch.watchChildren();
        EXPECT_TRUE(saver.succeeded());

        const DraftsSeen& seen = watch.seen();
        EXPECT_EQ(readFile(log), "");
        EXPECT_GE(seen.filled, saves);
        EXPECT_EQ(seen.moreOpen, 0) << "of " << seen.filled << " seen filled";
        const Ownership saved = *ownershipOf(file_);
        EXPECT_EQ(saved.mode, end.mode);
        EXPECT_EQ(saved.user, end.user);
        EXPECT_EQ(saved.group, end.group);
    }

    // Where the other users that a test acts as can reach it.
    TemporaryFolder folder_{TemporaryFolder::Reach::everyone};
    fs::path file_ = folder_.path() / "settings.xml";
    fs::path draft_ = folder_.path() / "settings.xml.new";
};

TEST(ForkedWriterTest, EndsWithTheTestThatForkedItHoweverItEnds)
{
    const TemporaryFolder logs;
    for (const bool permissionsBindIt : {false, true}) {
        const char* const who = permissionsBindIt ? "the writer of a test of permissions" : "a plain writer";
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        // A test that forks a writer, which says who it is and writes on, and that is then killed.
        const pid_t test = forkChild([&]() -> int {
            const auto writeOn = [&]() -> bool {
                const pid_t self = getpid();
                static_cast<void>(::write(told[1], &self, sizeof self));
                for (;;)
                    pause();
            };
            if (permissionsBindIt) {
                Child child(writer(), logs.path() / "log", writeOn);
                child.letGo();
            } else {
                forkChild([&] { return writeOn() ? 0 : 1; });
            }
            // So that a writer that ends before it says who it is ends the reading too.
            close(told[1]);
            for (;;)
                pause();
        });
        close(told[1]);
        pid_t writing = 0;
        const bool toldWho = read(told[0], &writing, sizeof writing) == sizeof writing;
        close(told[0]);
        // Held, it is told apart from any process that takes its number later.
        const int held = toldWho ? static_cast<int>(syscall(SYS_pidfd_open, writing, 0)) : -1;
        const int holdingFailed = errno;
        kill(test, SIGKILL);
        waitpid(test, nullptr, 0);
        ASSERT_TRUE(toldWho) << who << " ended before it wrote";
        if (held < 0 && holdingFailed == ENOSYS)
            GTEST_SKIP() << "This kernel can't hold a process that isn't a child";
        ASSERT_GE(held, 0) << who;

        // The test has ended: whatever its end sends the writer has been sent.
        const bool ending = killedOrEnded(writing);
        if (!ending)
            syscall(SYS_pidfd_send_signal, held, SIGKILL, nullptr, 0);
        pollfd ended{.fd = held, .events = POLLIN};
        poll(&ended, 1, -1);
        close(held);
        EXPECT_TRUE(ending) << who << " outlived its test";
    }
}

TEST(TemporaryFolderTest, ThatEveryoneMustReachStaysInTheGivenTemporaryFolderUnlessRootRunsTheTests)
{
    // As a temporary folder that is set for each user, which no other user may enter.
    const TemporaryFolder given;
    fs::permissions(given.path(), fs::perms::owner_all);
    const TemporaryFolderIs temporary(given.path());
    const TemporaryFolder folder(TemporaryFolder::Reach::everyone);

    // Root's tests act as other users, who must reach it; any other user's act as itself.
    EXPECT_EQ(fs::canonical(folder.path().parent_path()), fs::canonical(asRoot() ? P_tmpdir : given.path()));
}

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
        CapturedStderr captured;
        Settings settings(file_);
        EXPECT_THAT(captured.take(), HasSubstr(file_.string()));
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

TEST_F(SettingsTest, AFileTooLargeToBeReadWholeIsKeptAsADamagedOne)
{
    // Sparse: it takes no room on the disk.
    folder_.write("settings.xml", "");
    const std::uintmax_t size = (std::uintmax_t{256} << 20) + 1;
    fs::resize_file(file_, size);

    CapturedStderr captured;
    Settings settings(file_);
    EXPECT_THAT(captured.take(), HasSubstr("(the file is too large); the file is kept as"));
    settings.storeInt("level", 5);

    EXPECT_EQ(fs::file_size(file_.string() + ".damaged"), size);
    EXPECT_EQ(Settings(file_).getInt("level"), 5);
}

TEST_F(SettingsTest, ADamagedFileBehindALinkIsKeptBesideItAndTheLinkStays)
{
    fs::create_directory(folder_.path() / "kept");
    folder_.write("kept/settings.xml", "damaged");
    fs::create_symlink("kept/settings.xml", file_);

    CapturedStderr captured;
    Settings(file_).storeInt("level", 1);
    EXPECT_THAT(captured.take(), HasSubstr("kept/settings.xml.damaged"));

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

    CapturedStderr captured;
    const Settings settings(file);
    const std::string log = captured.take();
    EXPECT_THAT(log, HasSubstr("in " + quote(file.string()) + " ("));
    EXPECT_THAT(log, HasSubstr("kept as " + quote(file.string() + ".damaged")));
    EXPECT_EQ(linesIn(log), 1) << log;
}

TEST_F(SettingsTest, AnUnwritablePlaceIsReportedOnceAndValuesStayInMemory)
{
    // Permissions wouldn't stop root.
    folder_.write("a file", "");
    fs::create_directory(folder_.path() / "a folder");
    for (const fs::path& file : {folder_.path() / "a file/settings.xml", folder_.path() / "a folder",
                                 folder_.path() / "new.xml/", file_}) {
        CapturedStderr captured;
        Settings settings(file);
        // This one becomes a folder while the game runs, and each save fails once its draft is full.
        if (file == file_)
            fs::create_directory(file_);
        settings.storeInt("level", 1);
        settings.storeInt("level", 2);
        const std::string log = captured.take();

        EXPECT_THAT(log, HasSubstr(file.string()));
        EXPECT_EQ(linesIn(log), 1) << log;
        EXPECT_EQ(settings.getInt("level"), 2);
        // What stops it, where that is not the file itself.
        if (file.parent_path().filename() == "a file") {
            EXPECT_THAT(log, HasSubstr(quote(file.parent_path().string()) + ": Not a directory"));
        }
        // A name followed by a slash is a folder's, and no file is made there, nor the folder.
        if (!file.has_filename()) {
            EXPECT_THAT(log, HasSubstr(quote(file.string()) + ": Is a directory"));
        }
    }
    EXPECT_TRUE(fs::is_directory(folder_.path() / "a folder"));
    EXPECT_TRUE(fs::is_directory(file_));
    // No draft is left behind.
    EXPECT_THAT(draftsIn(folder_),
                testing::UnorderedElementsAre(folder_.path() / "a file", folder_.path() / "a folder"));
}

TEST_F(SettingsTest, AFolderThatStopsASaveIsToldWithItsReason)
{
    giveTo(folder_.path(), writer());
    const fs::path locked = folder_.path() / "locked";
    fs::create_directory(locked);
    giveTo(locked, writer());
    fs::permissions(locked, ownerOnly);
    const TemporaryFolder logs;
    const fs::path log = logs.path() / "log";
    // The settings, the folder that stops the save and the folder that the writer may not write in.
    const std::vector<std::tuple<fs::path, fs::path, fs::perms>> cases = {
        {folder_.path() / "share/pellowen/settings.xml", folder_.path() / "share",
         fs::perms::owner_read | fs::perms::owner_exec},
        {locked / "settings.xml", locked, fs::perms::owner_all},
        {locked / "share/settings.xml", locked, fs::perms::owner_all}};
    for (const auto& [file, stops, folderMode] : cases) {
        fs::permissions(folder_.path(), folderMode);
        EXPECT_TRUE(as(writer(), log, [&] {
            Settings settings(file);
            settings.storeInt("level", 1);
            return settings.getInt("level") == 1;
        })) << file;

        const std::string lines = readFile(log);
        EXPECT_THAT(lines, HasSubstr(quote(stops.string()) + ": Permission denied")) << file;
        EXPECT_EQ(linesIn(lines), 1) << lines;
    }
    fs::permissions(folder_.path(), fs::perms::owner_all);
}

TEST_F(SettingsTest, AFileThatItsWriterMayNotReadIsLeftAsItIsAndNothingIsSavedOverIt)
{
    // Everyone may write in the folder, and so set aside any file in it.
    fs::permissions(folder_.path(), fs::perms::all);
    const std::string values = R"(<settings><entry key="level" value="7"/></settings>)";
    struct Case {
        const char* file;
        User owner;
        fs::perms mode;
    };
    std::vector<Case> cases = {
        {"its writer's own, which it may only write", writer(), fs::perms::owner_write}};
    if (asRoot())
        cases.push_back({"another user's private one", {secondUser, secondGroup}, ownerOnly});
    const TemporaryFolder logs;
    const fs::path log = logs.path() / "log";
    for (const auto& [file, owner, mode] : cases) {
        folder_.write("settings.xml", values);
        giveTo(file_, owner);
        fs::permissions(file_, mode);

        EXPECT_TRUE(as(writer(), log, [&] {
            Settings settings(file_);
            settings.storeInt("level", 8);
            settings.advance(1);
            settings.storeInt("level", 9);
            return settings.getInt("level") == 9;
        })) << file;

        const std::string lines = readFile(log);
        EXPECT_THAT(lines, HasSubstr("in " + quote(file_.string()) + " (Permission denied)")) << file;
        EXPECT_EQ(linesIn(lines), 1) << file << lines;
        EXPECT_THAT(draftsIn(folder_), IsEmpty()) << file;
        const Ownership kept = *ownershipOf(file_);
        EXPECT_EQ(kept.user, owner.id) << file;
        EXPECT_EQ(kept.group, owner.group) << file;
        EXPECT_EQ(kept.mode, mode) << file;

        // Its owner's next game, which may read it, keeps its values and its mode.
        fs::permissions(file_, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_EQ(readFile(file_), values) << file;
        EXPECT_TRUE(as(owner, log, [&] {
            Settings settings(file_);
            settings.storeInt("sound", 1);
            return settings.getInt("level") == 7;
        })) << file;
        EXPECT_EQ(readFile(log), "") << file;
        EXPECT_EQ(Settings::parse(readFile(file_)), (Settings::Values{{"level", "7"}, {"sound", "1"}}))
            << file;
        EXPECT_EQ(ownershipOf(file_)->mode, mode | fs::perms::owner_read) << file;
        EXPECT_EQ(ownershipOf(file_)->user, owner.id) << file;
    }
}

TEST_F(SettingsTest, AFileThatALookUpFailsToTellOfIsLeftAsItIsAndNothingIsSavedOverIt)
{
    const std::string values = R"(<settings><entry key="level" value="7"/></settings>)";
    fs::create_directory(folder_.path() / "kept");
    const fs::path file = folder_.path() / "kept/settings.xml";
    const fs::path link = folder_.path() / "link.xml";
    fs::create_symlink("kept/settings.xml", link);
    // What fails to be looked up: at each of the look-ups of it that the start makes, one at a time.
    const std::vector<std::pair<const char*, fs::path>> cases = {
        {"the file", file}, {"a folder on its way", file.parent_path()}, {"a link on its way", link}};
    for (const auto& [what, failing] : cases) {
        int passing = 0;
        for (;; ++passing) {
            folder_.write("kept/settings.xml", values);
            failLookUpOf(failing, passing);
            CapturedStderr captured;
            Settings settings(link);
            const bool failed = lookUpFailed();
            if (!failed) {
                captured.take();
                break;
            }
            const std::string at = what + (", after " + std::to_string(passing)) + " look-ups of it";
            settings.storeInt("level", 8);
            settings.advance(1);
            settings.storeInt("level", 9);
            const std::string lines = captured.take();

            EXPECT_THAT(lines, HasSubstr("in " + quote(link.string()) + " (")) << at;
            EXPECT_THAT(lines, HasSubstr("Input/output error); the file is left alone and nothing is saved"))
                << at;
            EXPECT_EQ(linesIn(lines), 1) << at << lines;
            EXPECT_EQ(settings.getInt("level"), 9) << at;
            EXPECT_EQ(readFile(file), values) << at;
            EXPECT_TRUE(fs::is_symlink(link)) << at;
            EXPECT_THAT(std::vector(fs::directory_iterator(file.parent_path()), fs::directory_iterator()),
                        testing::ElementsAre(file))
                << at;
        }
        EXPECT_GT(passing, 0) << what << " is never looked up";
    }
}

TEST_F(SettingsTest, AFileThatALookUpFailsToTellOfDuringASaveStaysPrivateAndKeepsItsValues)
{
    const Umask ordinary(022);
    const std::string values =
        R"(<settings><entry key="level" value="7"/><entry key="name" value="Sam"/></settings>)";
    // Each of the look-ups of the file that a save makes fails in turn, and the disk recovers for the next.
    int passing = 0;
    for (;; ++passing) {
        folder_.write("settings.xml", values);
        fs::permissions(file_, ownerOnly);
        CapturedStderr captured;
        Settings settings(file_);
        failLookUpOf(file_, passing);
        settings.storeInt("level", 8);
        const bool failed = lookUpFailed();
        settings.storeInt("level", 9);
        const std::string lines = captured.take();
        if (!failed)
            break;

        const std::string at = "after " + std::to_string(passing) + " look-ups of it";
        EXPECT_EQ(fs::status(file_).permissions(), ownerOnly) << at;
        EXPECT_EQ(Settings::parse(readFile(file_)), (Settings::Values{{"level", "9"}, {"name", "Sam"}}))
            << at << lines;
        EXPECT_THAT(draftsIn(folder_), IsEmpty()) << at;
    }
    EXPECT_GT(passing, 1) << "the file is hardly looked up";
}

TEST_F(SettingsTest, ADamagedFileThatALookUpFailsToTellOfIsSetAsideWholeAndPrivateOrLeftAlone)
{
    const Umask ordinary(022);
    const std::string damaged = R"(<settings><entry key="level" value="3"/><ent)";
    const fs::path earlier = folder_.path() / "settings.xml.damaged";
    // Each look-up of the damaged file, or of the copy that was set aside before it, fails in turn.
    for (const fs::path& failing : {file_, earlier}) {
        int passing = 0;
        for (;; ++passing) {
            for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path()))
                fs::remove(entry.path());
            folder_.write("settings.xml", damaged);
            fs::permissions(file_, ownerOnly);
            folder_.write("settings.xml.damaged", "set aside before");
            failLookUpOf(failing, passing);
            CapturedStderr captured;
            Settings settings(file_);
            const bool failed = lookUpFailed();
            settings.storeInt("level", 5);
            const std::string lines = captured.take();
            if (!failed)
                break;

            const std::string at =
                failing.filename().string() + ", after " + std::to_string(passing) + " look-ups";
            EXPECT_EQ(readFile(earlier), "set aside before") << at << lines;
            const fs::path second = folder_.path() / "settings.xml.damaged-2";
            if (fs::exists(second)) {
                EXPECT_EQ(readFile(second), damaged) << at;
                EXPECT_EQ(fs::status(file_).permissions(), ownerOnly) << at;
            } else {
                EXPECT_EQ(readFile(file_), damaged) << at << lines;
            }
        }
        EXPECT_GT(passing, 0) << failing << " is never looked up";
    }
}

TEST_F(SettingsTest, AFileOnAWayThatWasShutAtTheStartIsNeverSavedOverOnceItOpens)
{
    giveTo(folder_.path(), writer());
    const std::string values = R"(<settings><entry key="level" value="7"/></settings>)";
    const fs::path shut = folder_.path() / "shut";
    const fs::path file = shut / "settings.xml";
    // How the way is shut at the start, and how it opens during the run on the file that was there all along
    // or, in the last case, on none.
    struct Case {
        const char* what;
        std::function<void()> shutIt;
        std::function<void()> openIt;
        bool fileThere;
    };
    const std::vector<Case> cases = {{"a folder that may not be entered",
                                      [&] { fs::permissions(shut, fs::perms::none); },
                                      [&] { fs::permissions(shut, fs::perms::owner_all); }, true},
                                     {"a file where the folder should be",
                                      [&] {
                                          fs::rename(shut, folder_.path() / "away");
                                          folder_.write("shut", "");
                                          giveTo(shut, writer());
                                      },
                                      [&] {
                                          fs::remove(shut);
                                          fs::rename(folder_.path() / "away", shut);
                                      },
                                      true},
                                     {"a folder that may not be entered, with no file in it",
                                      [&] { fs::permissions(shut, fs::perms::none); },
                                      [&] { fs::permissions(shut, fs::perms::owner_all); }, false}};
    const TemporaryFolder logs;
    const fs::path log = logs.path() / "log";
    for (const auto& [what, shutIt, openIt, fileThere] : cases) {
        fs::create_directory(shut);
        if (fileThere)
            folder_.write("shut/settings.xml", values);
        giveTo(shut, writer());
        if (fileThere)
            giveTo(file, writer());
        shutIt();

        EXPECT_TRUE(as(writer(), log, [&] {
            Settings settings(file);
            settings.storeInt("level", 8);
            openIt();
            settings.storeInt("level", 9);
            settings.storeInt("sound", 1);
            return settings.getInt("level") == 9;
        })) << what;

        const std::string lines = readFile(log);
        if (fileThere) {
            EXPECT_THAT(lines, HasSubstr("Can't save the settings in " + quote(file.string()))) << what;
            EXPECT_THAT(lines, HasSubstr("Can't read the settings in " + quote(file.string()) +
                                         " (the way to it was shut when the game started); the file is left "
                                         "alone and nothing is saved"))
                << what;
            EXPECT_EQ(linesIn(lines), 2) << what << lines;
            EXPECT_EQ(readFile(file), values) << what;
        } else {
            EXPECT_EQ(linesIn(lines), 1) << what << lines;
            EXPECT_EQ(Settings::parse(readFile(file)), (Settings::Values{{"level", "9"}, {"sound", "1"}}))
                << what;
        }
        EXPECT_THAT(std::vector(fs::directory_iterator(shut), fs::directory_iterator()),
                    testing::ElementsAre(file))
            << what;
        fs::remove_all(shut);
    }
}

TEST_F(SettingsTest, AFileWhoseSizeChangesWhileItIsReadIsReadAgainAndNeverSetAside)
{
    const std::string ours = R"(<settings><entry key="level" value="7"/></settings>)";
    const std::string theirs =
        R"(<settings><entry key="level" value="8"/><entry key="name" value="Sam"/></settings>)";
    struct Case {
        const char* rewritten;
        int reads;
        bool quick;
        // Whether a read finds it whole in the end.
        bool whole;
    };
    const std::vector<Case> cases = {{"emptied, once", 1, false, true},
                                     {"emptied, at every read", INT_MAX, false, false},
                                     {"written longer, once", 1, true, true}};
    for (const auto& [rewritten, reads, quick, whole] : cases) {
        folder_.write("settings.xml", ours);
        rewriting = {file_, theirs, reads, quick};
        CapturedStderr captured;
        Settings settings(file_);
        rewriting = {};
        settings.storeInt("sound", 1);
        const std::string lines = captured.take();

        if (whole) {
            EXPECT_EQ(lines, "") << rewritten;
            EXPECT_EQ(Settings::parse(readFile(file_)),
                      (Settings::Values{{"level", "8"}, {"name", "Sam"}, {"sound", "1"}}))
                << rewritten;
        } else {
            EXPECT_THAT(lines,
                        HasSubstr("in " + quote(file_.string()) +
                                  " (the file changed size each time it was read); the file is left alone"))
                << rewritten;
            EXPECT_EQ(linesIn(lines), 1) << rewritten << lines;
            EXPECT_EQ(readFile(file_), theirs) << rewritten;
        }
        // Nothing is set aside.
        EXPECT_THAT(draftsIn(folder_), IsEmpty()) << rewritten;
    }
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

        const pid_t game = forkChild([&] {
            std::freopen(log.c_str(), "w", stderr);
            // Opening a pipe that nobody reads could wait for ever.
            alarm(10);
            Settings settings(file_);
            settings.storeInt("level", 1);
            settings.storeInt("level", 2);
            return settings.getInt("level") == 2 ? 0 : 1;
        });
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
        CapturedStderr captured;
        Settings settings(link);
        settings.storeInt("level", links);
        const std::string log = captured.take();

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
        startWith(layout != "a private file");
        fs::permissions(file_, ownerOnly);

        constexpr int saves = 20;
        CapturedStderr captured;
        DraftsSeen seen;
        {
            const DraftWatch watch(folder_, *ownershipOf(file_));
            Settings settings(file_);
            for (int save = 1; save <= saves; ++save)
                settings.storeInt("level", save + 1);
            seen = watch.seen();
        }
        captured.take();

        EXPECT_GE(seen.filled, saves) << layout;
        EXPECT_EQ(seen.moreOpen, 0) << layout << ": of " << seen.filled << " seen filled";
        EXPECT_EQ(fs::status(file_).permissions(), ownerOnly) << layout;
        EXPECT_EQ(Settings(file_).getInt("level"), saves + 1) << layout;
    }
}

TEST_F(SettingsTest, AFileOfAnotherGroupOfItsWriterStaysThatGroupsWhileItIsSaved)
{
    const std::optional<gid_t> group = asRoot() ? secondGroup : anotherGroupOfMine();
    if (!group)
        GTEST_SKIP() << "The writer must belong to a second group, and this user belongs to one alone";
    User user = writer();
    user.moreGroups = {*group};
    const auto groupReads = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    saveAGroupsFile(user, {groupReads, user.id, *group}, {groupReads, user.id, *group});
}

TEST_F(SettingsTest, AFileWhoseGroupCantBeKeptGivesItsNewGroupNoMoreThanEveryoneElse)
{
    if (!asRoot())
        GTEST_SKIP()
            << "The file must be of a group that its writer doesn't belong to, which only root can make";
    saveAGroupsFile(writer(), {groupWrites, writer().id, secondGroup},
                    {groupWrites & ~fs::perms::group_write, writer().id, writer().group});
}

TEST_F(SettingsTest, ARunAsRootLeavesAUsersFileTheirs)
{
    if (!asRoot())
        GTEST_SKIP() << "Only root can save a file that another user owns";
    const TemporaryFolder logs;
    const fs::path log = logs.path() / "log";
    // A folder that everyone shares, as /tmp is: root's own, so that root saves there as itself.
    fs::permissions(folder_.path(), fs::perms::all | fs::perms::sticky_bit);
    for (const std::string layout : {"a file", "a damaged file"}) {
        startWith(layout != "a file");
        giveTo(file_, writer());
        fs::permissions(file_, ownerOnly);

        CapturedStderr captured;
        Settings(file_).storeInt("level", 2);
        captured.take();

        const Ownership saved = *ownershipOf(file_);
        EXPECT_EQ(saved.user, writer().id) << layout;
        EXPECT_EQ(saved.group, writer().group) << layout;
        EXPECT_EQ(saved.mode, ownerOnly) << layout;
        // The user's next game reads it, and saves.
        EXPECT_TRUE(as(writer(), log, [&] {
            Settings settings(file_);
            const bool read = settings.getInt("level") == 2;
            settings.storeInt("level", 3);
            return read;
        })) << layout;
        EXPECT_EQ(readFile(log), "") << layout;
        EXPECT_EQ(Settings::parse(readFile(file_)).at("level"), "3") << layout;
    }
}

TEST_F(SettingsTest, ARunAsRootInAUsersFolderTouchesNothingThatTheUserCouldnt)
{
    if (!asRoot())
        GTEST_SKIP() << "Only root can save in a folder of another user's";
    const User user = writer();
    const User third{secondUser, secondGroup};
    // A folder that only root and its group may enter, and one that only root may write in.
    const TemporaryFolder rootsOwn(TemporaryFolder::Reach::everyone);
    const TemporaryFolder rootWrites(TemporaryFolder::Reach::everyone);
    const auto enter = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec;
    fs::permissions(rootsOwn.path(), enter);
    fs::permissions(rootWrites.path(), lookIn);
    rootsOwn.write("secret", "root's own");
    fs::permissions(rootsOwn.path() / "secret", ownerOnly | fs::perms::group_read);
    giveTo(folder_.path(), user);
    folder_.write("theirs.xml", "<settings><entry key=\"level\" value=\"7\"/></settings>");
    giveTo(folder_.path() / "theirs.xml", user);
    const TemporaryFolder logs;
    const fs::path log = logs.path() / "log";

    struct Case {
        const char* way;
        fs::path leadsTo;
        User linksOwner;
        // How the line goes on after the path of the settings; empty where the save goes through.
        std::string stopped;
    };
    const std::vector<Case> cases = {
        {"the user's link to a file of root's", rootsOwn.path() / "secret", user,
         quote(rootsOwn.path().string()) + ": Permission denied"},
        // Its draft, whose name is the process's own where nothing locks.
        {"the user's dangling link into root's folder", rootWrites.path() / "settings.xml", user,
         "\"" + rootWrites.path().string() + "/settings.xml."},
        {"a third user's link", "theirs.xml", third, quote(file_.string()) + " is another user's link"},
        {"the user's link to their own file", "theirs.xml", user, ""},
        {"root's link", "theirs.xml", {0, 0}, ""}};
    for (const auto& [way, leadsTo, linksOwner, stopped] : cases) {
        fs::remove(file_);
        fs::create_symlink(leadsTo, file_);
        giveTo(file_, linksOwner);

        CapturedStderr captured;
        int levelRead = 0;
        {
            Settings settings(file_);
            levelRead = settings.getInt("level");
            settings.storeInt("level", 8);
            settings.storeInt("level", 9);
            EXPECT_EQ(settings.getInt("level"), 9) << way;
        }
        const std::string lines = captured.take();

        if (stopped.empty()) {
            EXPECT_EQ(levelRead, 7) << way;
            EXPECT_EQ(lines, "") << way;
            EXPECT_EQ(Settings::parse(readFile(folder_.path() / "theirs.xml")).at("level"), "9") << way;
            EXPECT_EQ(ownershipOf(folder_.path() / "theirs.xml")->user, user.id) << way;
            folder_.write("theirs.xml", "<settings><entry key=\"level\" value=\"7\"/></settings>");
        } else {
            EXPECT_EQ(levelRead, 0) << way;
            EXPECT_THAT(lines, HasSubstr(quote(file_.string()) + ": " + stopped)) << way;
            EXPECT_EQ(linesIn(lines), 1) << way << lines;
            EXPECT_EQ(Settings::parse(readFile(folder_.path() / "theirs.xml")).at("level"), "7") << way;
        }
        EXPECT_EQ(readFile(rootsOwn.path() / "secret"), "root's own") << way;
        EXPECT_THAT(std::vector(fs::directory_iterator(rootsOwn.path()), fs::directory_iterator()),
                    testing::ElementsAre(rootsOwn.path() / "secret"))
            << way;
        EXPECT_THAT(std::vector(fs::directory_iterator(rootWrites.path()), fs::directory_iterator()),
                    IsEmpty())
            << way;
    }

    // The folders that root makes there are the user's, and the user's own game saves in them.
    const fs::path made = folder_.path() / "share/pellowen/settings.xml";
    Settings(made).storeInt("level", 1);
    for (const fs::path& folder : {made.parent_path().parent_path(), made.parent_path(), made}) {
        const Ownership ownership = *ownershipOf(folder);
        EXPECT_EQ(ownership.user, user.id) << folder;
        EXPECT_EQ(ownership.group, user.group) << folder;
        if (folder != made) {
            EXPECT_EQ(ownership.mode, fs::perms::owner_all) << folder;
        }
    }
    EXPECT_TRUE(as(user, log, [&] {
        Settings settings(made);
        settings.storeInt("level", 2);
        return true;
    }));
    EXPECT_EQ(readFile(log), "");
    EXPECT_EQ(Settings::parse(readFile(made)).at("level"), "2");
}

TEST_F(SettingsTest, ARunAsRootIsStoppedWhereTheUsersOnItsWayWouldBeAndSaysWhere)
{
    if (!asRoot())
        GTEST_SKIP() << "Only root can be led by a link or a folder of another user's";
    const User user = writer();
    fs::permissions(folder_.path(), lookIn);
    // Root's, where everyone may write, with no sticky bit to keep the kernel from following a user's link.
    const fs::path shared = folder_.path() / "shared";
    const fs::path rootWrites = folder_.path() / "root-writes";
    const fs::path rootOnly = folder_.path() / "root-only";
    const fs::path usersOwn = rootOnly / "users-own";
    for (const fs::path& folder : {shared, rootWrites, rootOnly, usersOwn})
        fs::create_directory(folder);
    fs::permissions(shared, fs::perms::all);
    fs::permissions(rootWrites, lookIn);
    fs::permissions(rootOnly, fs::perms::owner_all);
    giveTo(usersOwn, user);
    fs::create_symlink(rootWrites, shared / "link");
    giveTo(shared / "link", user);
    const auto everything = [&] {
        std::vector<fs::path> all(fs::recursive_directory_iterator(folder_.path()), {});
        std::sort(all.begin(), all.end());
        return all;
    };
    const std::vector<fs::path> before = everything();

    const std::string missing = quote((shared / "gone").string()) + ": No such file or directory";
    // How the line goes on after the path of the settings.
    const std::vector<std::pair<fs::path, std::string>> cases = {
        {shared / "link/settings.xml", quote((shared / "link").string()) + " is another user's link"},
        // The kernel would find "gone" missing, and so walk no "..".
        {shared / "gone/../link/settings.xml", missing},
        {shared / "gone/./../link/settings.xml", missing},
        {shared / "gone/deeper/../../link/settings.xml", missing},
        // The user can't enter the folder that root passed on the way to the user's own.
        {usersOwn / "settings.xml", quote(rootOnly.string()) + ": Permission denied"}};
    for (const auto& [file, stopped] : cases) {
        CapturedStderr captured;
        {
            Settings settings(file);
            settings.storeInt("level", 1);
            settings.storeInt("level", 2);
            EXPECT_EQ(settings.getInt("level"), 2) << file;
        }
        const std::string lines = captured.take();

        EXPECT_THAT(lines, HasSubstr(quote(file.string()) + ": " + stopped)) << file;
        EXPECT_EQ(linesIn(lines), 1) << file << lines;
        EXPECT_EQ(everything(), before) << file;
    }
}

TEST_F(SettingsTest, ARunAsRootMayDumpCoreAsBeforeOnceItGivesAUsersRightsBack)
{
    if (!asRoot())
        GTEST_SKIP() << "Only root can take the rights of a user";
    const int dumpableAtStart = prctl(PR_GET_DUMPABLE);
    giveTo(folder_.path(), writer());
    for (const int dumpable : {1, 0}) {
        ASSERT_EQ(prctl(PR_SET_DUMPABLE, dumpable), 0);
        int whileSaving = -1;
        duringWrite = [&](const fs::path&) { whileSaving = prctl(PR_GET_DUMPABLE); };
        Settings(file_).storeInt("level", dumpable + 1);

        // A core written with the user's rights would hold root's memory.
        EXPECT_EQ(whileSaving, 0) << dumpable;
        EXPECT_EQ(prctl(PR_GET_DUMPABLE), dumpable) << dumpable;
    }
    prctl(PR_SET_DUMPABLE, dumpableAtStart);
}

TEST_F(SettingsTest, TheFoldersThatRootMakesInAUsersFolderTakeItsGroupWhereTheUserMayGiveIt)
{
    if (!asRoot())
        GTEST_SKIP() << "Only root can make folders in a folder of another user's";
    const fs::path made = folder_.path() / "share/pellowen/settings.xml";
    // The group of the user's folder, and the one that the folders made in it have: another of the user's
    // groups, or the user's own, where the folder's is one that the user doesn't belong to.
    for (const auto& [group, given] :
         std::vector<std::pair<gid_t, gid_t>>{{secondGroup, secondGroup}, {0, listedGroup}}) {
        fs::remove_all(folder_.path() / "share");
        giveTo(folder_.path(), {listedUser, group});
        Settings(made).storeInt("level", 1);

        for (const fs::path& folder : {made.parent_path().parent_path(), made.parent_path()}) {
            const Ownership ownership = *ownershipOf(folder);
            EXPECT_EQ(ownership.user, listedUser) << folder;
            EXPECT_EQ(ownership.group, given) << folder;
        }
    }
}

TEST_F(SettingsTest, NoOtherUserReadsAPrivateFileThroughADraftThatTheyOpenedEarly)
{
    if (!asRoot())
        GTEST_SKIP() << "The reader must be another user than the writer, and only root can make one";
    // As in a home folder: others may look in, and open each draft the moment it appears.
    fs::permissions(folder_.path(), lookIn);
    const Umask ordinary(022);
    for (const bool locks : {true, false}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path()))
            fs::remove(entry.path());
        Settings(file_).storeString("AnalyticsTrackingId", "none yet");
        fs::permissions(file_, ownerOnly);

        // The writer stops the moment each draft is made, and again once it holds bytes, while the reader
        // opens every draft there.
        Rendezvous made;
        const pid_t reader = forkChild([&] {
            // Nobody, as the writer is root.
            if (!become(writer()))
                return 255;
            std::vector<int> held;
            while (made.await()) {
                for (const fs::path& draft : draftsIn(folder_)) {
                    if (const int fd = open(draft.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0)
                        held.push_back(fd);
                }
                made.letGoOn();
            }
            // What each held: a draft, and then perhaps the file that it became.
            int read = 0;
            for (const int fd : held)
                read += readAll(fd).find("UA-") != std::string::npos;
            return std::min(read, 254);
        });
        constexpr int saves = 100;
        int stops = 0;
        {
            const fs::path folder = fs::canonical(folder_.path());
            afterMaking = afterWrite = [&](const fs::path& path) {
                if (isDraftIn(folder, path)) {
                    ++stops;
                    made.arrive();
                }
            };
            const Meeting nothingLocks(locksFail, !locks);
            Settings settings(file_);
            for (int save = 1; save <= saves; ++save)
                settings.storeString("AnalyticsTrackingId", "UA-" + std::to_string(save));
            afterMaking = afterWrite = nullptr;
        }
        made.leave();
        int status = 0;
        waitpid(reader, &status, 0);

        const char* const where = locks ? "where files lock" : "where nothing locks";
        ASSERT_TRUE(WIFEXITED(status)) << where;
        EXPECT_EQ(WEXITSTATUS(status), 0) << where << ": drafts read";
        EXPECT_GE(stops, 2 * saves) << where;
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

TEST_F(SettingsTest, ADraftThatItsWriterCanOpenNeitherWayIsRemovedOnlyOnceItIsPlainlyLeft)
{
    struct Case {
        const char* draft;
        // Or not its own.
        bool writersDraft;
        // Seconds since it was last written, as its date tells: none where it is still being filled, and
        // fewer than none where it is dated ahead of the clock.
        int untouched;
        bool folderLetsItGo;
    };
    std::vector<Case> cases = {{"of mode 0000", true, 60, true},
                               {"of mode 0000", true, 60, false},
                               // Another writer's, still being filled.
                               {"of mode 0000", true, 0, true},
                               // As a clock set back leaves it.
                               {"of mode 0000", true, -60, true},
                               {"a pipe of mode 0000", true, 60, true}};
    // As a run as root, killed in its save, may leave it in a user's folder.
    if (asRoot())
        cases.push_back({"root's, private", false, 60, true});
    const TemporaryFolder logs;
    const fs::path log = logs.path() / "log";
    for (const auto& [kind, writersDraft, untouched, folderLetsItGo] : cases) {
        // Not being filled now.
        const bool left = untouched != 0;
        const std::string where = std::string(kind) + ", untouched for " + std::to_string(untouched) + " s" +
                                  (folderLetsItGo ? "" : ", in a folder that keeps it");
        const bool pipe = std::string(kind).starts_with("a pipe");
        fs::permissions(folder_.path(), fs::perms::owner_all);
        Settings(file_).storeInt("level", 1);
        giveTo(folder_.path(), writer());
        giveTo(file_, writer());
        if (pipe)
            ASSERT_EQ(mkfifo(draft_.c_str(), 0), 0);
        else
            folder_.write("settings.xml.new", "<settings><entry key=\"level\" value=\"");
        if (writersDraft)
            giveTo(draft_, writer());
        fs::permissions(draft_, writersDraft ? fs::perms::none : ownerOnly);
        if (left)
            makeOld(draft_, untouched);
        if (!folderLetsItGo)
            fs::permissions(folder_.path(), fs::perms::owner_read | fs::perms::owner_exec);

        // The writer of a fresh draft finds its values saved once the draft is plainly left.
        EXPECT_TRUE(as(writer(), log, [&] {
            Settings settings(file_);
            settings.storeInt("level", 2);
            if (!left) {
                const bool waited = Settings::parse(readFile(file_)).at("level") == "1" && fs::exists(draft_);
                makeOld(draft_);
                settings.advance(1);
                return waited && settings.getInt("level") == 2;
            }
            return settings.getInt("level") == 2;
        })) << where;

        const std::string lines = readFile(log);
        if (pipe) {
            EXPECT_THAT(lines, HasSubstr(quote(draft_.string()) + " is not a regular file")) << where;
            EXPECT_EQ(linesIn(lines), 1) << where << lines;
            EXPECT_EQ(fs::symlink_status(draft_).type(), fs::file_type::fifo) << where;
        } else if (folderLetsItGo) {
            EXPECT_EQ(linesIn(lines), left ? 0 : 1) << where << lines;
            EXPECT_EQ(Settings::parse(readFile(file_)).at("level"), "2") << where;
            EXPECT_THAT(draftsIn(folder_), IsEmpty()) << where;
        } else {
            EXPECT_THAT(lines, HasSubstr(quote(draft_.string()) + ": Permission denied")) << where;
            EXPECT_EQ(linesIn(lines), 1) << where << lines;
            EXPECT_EQ(Settings::parse(readFile(file_)).at("level"), "1") << where;
        }
        fs::permissions(folder_.path(), fs::perms::owner_all);
        fs::remove(draft_);
    }
}

TEST_F(SettingsTest, ADraftPutInItsPlaceJustBeforeItsRenameIsNoSave)
{
    Settings settings(file_);
    settings.storeInt("level", 1);

    CapturedStderr captured;
    // By a program that doesn't keep to the turns.
    beforeRename = [](const fs::path& draft) {
        fs::remove(draft);
        std::ofstream(draft) << "theirs";
    };
    settings.storeInt("level", 2);
    captured.take();
    ASSERT_EQ(readFile(file_), "theirs");

    // The values are saved on the game's clock all the same.
    settings.advance(1);
    EXPECT_EQ(Settings::parse(readFile(file_)).at("level"), "2");
}

TEST_F(SettingsTest, ADraftThatStaysMoreOpenThanItsFileIsNeverFilled)
{
    Settings(file_).storeString("AnalyticsTrackingId", "UA-1");
    fs::permissions(file_, ownerOnly);
    CapturedStderr captured;
    {
        const Meeting fixedModes(modesFixed);
        Settings settings(file_);
        settings.storeString("AnalyticsTrackingId", "UA-2");
        EXPECT_EQ(settings.getString("AnalyticsTrackingId"), "UA-2");
    }
    const std::string log = captured.take();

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

    CapturedStderr captured;
    // By a program that doesn't keep to the turns, and puts a draft of its own in its place.
    fs::path taken;
    duringWrite = [&](const fs::path& draft) {
        taken = draft;
        fs::rename(draft, draft.string() + ".taken");
        std::ofstream(draft) << "theirs";
    };
    settings.storeInt("level", 2);
    captured.take();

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
        CapturedStderr captured;
        settings.storeInt("level", 1);
        captured.take();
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
    CapturedStderr captured;
    Game game({.settings = gameFile});
    game->wait(2);
    captured.take();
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

    CapturedStderr captured;
    {
        Settings settings(file_);
        {
            const OthersTurn othersTurn(draft_);
            // The first waits a moment for its turn; none after it waits at all.
            const Meeting timeOnlyInPauses(clockHeld);
            const int pausesBefore = pauses;
            settings.storeInt("count", 1);
            const int pausesOfTheFirst = pauses - pausesBefore;
            for (int count = 2; count <= 100; ++count)
                settings.storeInt("count", count);
            EXPECT_GT(pausesOfTheFirst, 0);
            EXPECT_EQ(pauses - pausesBefore, pausesOfTheFirst);
            EXPECT_EQ(savedCount(), "0");
        }
        // The next save finds the draft free, even if no value changes.
        settings.storeInt("count", 100);
        EXPECT_EQ(savedCount(), "100");

        // What still waits when the run ends is saved then.
        const OthersTurn othersTurn(draft_);
        settings.storeInt("count", 101);
    }
    const std::string log = captured.take();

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
        const pid_t writer = forkChild([&]() -> int {
            Settings settings(file_);
            for (;;) {
                settings.storeInt("count", settings.getInt("count") + 1);
                if (settings.getInt("count") == lastCount + 1)
                    raise(SIGSTOP);
            }
        });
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
    giveTo(folder_.path(), writer());
    giveTo(file_, writer());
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
        EXPECT_TRUE(as(writer(), log, [&] {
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

TEST_F(SettingsTest, ADraftIsFilledAtItsFilesModeWhateverTheUmask)
{
    Settings(file_).storeInt("level", 1);
    fs::permissions(file_, groupWrites);
    const Umask strict(077);
    // So that writers of the file's group can open it to wait their turn.
    mode_t filledAt = 0;
    duringWrite = [&](const fs::path& draft) {
        struct stat status {};
        if (lstat(draft.c_str(), &status) == 0)
            filledAt = status.st_mode & 07777;
    };
    Settings(file_).storeInt("level", 2);

    EXPECT_EQ(filledAt, static_cast<mode_t>(groupWrites));
    EXPECT_EQ(fs::status(file_).permissions(), groupWrites);
}

TEST_F(SettingsTest, WritersOfOneGroupTakeTurnsWhateverTheirUmask)
{
    if (!asRoot())
        GTEST_SKIP() << "The writers must be two users of one group, which only root can make";
    // As a folder that a group shares is set up: what is made in it is the group's.
    const auto shared = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                        fs::perms::others_exec | fs::perms::set_gid;
    saveSideBySide({"a", "b"}, 300,
                   Sharing{.mode = groupWrites,
                           .users = {{writer().id, secondGroup}, {secondUser, secondGroup}},
                           .group = secondGroup,
                           .folderMode = shared,
                           .umask = 077});
}

TEST_F(SettingsTest, WritersTakeTurnsAtAReadOnlyFileAsAtAnyOther)
{
    saveSideBySide({"a", "b", "c"}, 300,
                   Sharing{.mode = readOnly, .users = {writer()}, .group = writer().group});
}

} // namespace
