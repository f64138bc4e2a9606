#include "platform/File.h"

#include "platform/Failure.h"
#include "platform/Quote.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace engine {
namespace {

constexpr std::uintmax_t largestFile = std::uintmax_t{256} << 20;
// How many times a file that is to be read whole is read, each time at once, before one whose size changes
// each time is refused: nothing waits for another program that writes it anew in place.
constexpr int mostReads = 3;
// Longer than any save takes: a draft that nobody has touched for this long is plainly left, as stale lock
// files are told.
constexpr std::chrono::seconds draftLeftAfter(10);

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_;
};

std::filesystem::path draftOf(const std::filesystem::path& file)
{
    return file.string() + ".new";
}

/// Where nothing can be locked, writers can't take turns at one draft: each fills one of its own, as they did
/// before there was a lock.
std::filesystem::path ownDraftOf(const std::filesystem::path& file)
{
    return file.string() + "." + std::to_string(getpid()) + ".new";
}

// How a draft, or the file that it replaces, is opened: as readFile opens a file, without waiting for the
// other end of a pipe, and never through a link.
constexpr int carefully = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;

/// What a new draft is made like: the file that it replaces, or nothing where there is none to take that
/// from.
using Like = std::optional<Ownership>;

/// The mode of a file, or of its draft, whose group is the one given. Where that is not the file's own, the
/// group gets no more than everyone else, so that nobody reads through the writer's group what the file's
/// group alone could.
mode_t modeIn(const Ownership& like, gid_t group)
{
    mode_t mode = static_cast<mode_t>(like.mode) & 07777;
    // The group's bits, less those that everyone else lacks.
    if (group != like.group)
        mode &= ~S_IRWXG | ((mode & S_IRWXO) << 3);
    return mode;
}

/// The draft is filled with its owner's write bit added, which makes nothing more readable, so that writers
/// waiting their turn can open it as any other: a read-only file gets its exact mode at the end.
mode_t fillMode(const Ownership& like, gid_t group)
{
    return (modeIn(like, group) & 0777) | S_IWUSR;
}

/// Whether the path names the open file: the file at a path can be removed, or replaced by another.
bool names(const std::filesystem::path& path, int fd)
{
    struct stat named {};
    struct stat held {};
    return lstat(path.c_str(), &named) == 0 && fstat(fd, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
}

/// Gives a draft that its owner alone can open, before its first byte, what the file that it replaces has:
/// its group, which a writer can give where it belongs to that group, and its owner where the writer may (as
/// root may), so that a save by root leaves a user's file the user's; then its mode for filling, whatever the
/// umask, so that writers of the file's group can wait their turn at it. What a private file holds must not
/// be readable more widely while it is saved, so a draft that stays more open, as on a file system that gives
/// each file a mode of its own, is not filled.
void giveOwnership(int draft, const Ownership& like)
{
    struct stat status {};
    if (fstat(draft, &status) != 0)
        fail(lastError());
    if (status.st_uid != like.user && fchown(draft, like.user, like.group) == 0) {
        status.st_uid = like.user;
        status.st_gid = like.group;
    }
    if (status.st_gid != like.group && fchown(draft, static_cast<uid_t>(-1), like.group) == 0)
        status.st_gid = like.group;
    const mode_t mode = fillMode(like, status.st_gid);
    if ((status.st_mode & 07777) != mode && fchmod(draft, mode) != 0 && (status.st_mode & 0777 & ~mode) != 0)
        throw std::runtime_error("the draft can't be given the mode of the file");
}

/// Makes the draft so that nobody can have opened it at a wider mode than its file's, or through another
/// group: its owner's alone, until it has the file's owners and mode. Without a file to be like, it is made
/// at 0666 less the umask, as any new file. Gives no descriptor where something is there already.
Descriptor makeDraft(const std::filesystem::path& draft, const Like& like)
{
    Descriptor fd(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | carefully,
                       like ? fillMode(*like, like->group) & S_IRWXU : 0666));
    if (!fd) {
        if (errno != EEXIST)
            failAt(draft, lastError());
        return fd;
    }
    try {
        if (like)
            giveOwnership(fd.get(), *like);
    } catch (const std::runtime_error&) {
        if (names(draft, fd.get()))
            unlink(draft.c_str());
        throw;
    }
    return fd;
}

/// A draft as a writer finds it.
struct Found {
    Descriptor fd{};
    // It is there, but its writer may open it neither to write nor to read, as with another user's private
    // draft or one of mode 0000.
    bool shut = false;
    // Of a shut one: nobody has written to it for longer than any save takes.
    bool left = false;
};

/// Whether nobody has written to the file for longer than any save takes. A draft that is being filled is
/// written to all along, and so is one that its maker is still giving its owners and mode, as it was made a
/// moment ago. One dated further ahead of the clock than that, as a clock set back leaves it, is not being
/// filled now either; one dated a little ahead may be, by a machine whose clock runs ahead of this one's and
/// that shares the folder.
bool plainlyLeft(const struct stat& status)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const auto untouched = std::chrono::seconds(now.tv_sec - status.st_mtim.tv_sec) +
                           std::chrono::nanoseconds(now.tv_nsec - status.st_mtim.tv_nsec);
    return untouched > draftLeftAfter || untouched < -draftLeftAfter;
}

/// What a writer learns of a draft that it may open neither way. The permission is asked before anything
/// else, so that it may be no file at all.
Found shutDraft(const std::filesystem::path& draft)
{
    struct stat status {};
    if (lstat(draft.c_str(), &status) != 0) {
        if (errno == ENOENT)
            return {};
        failAt(draft, lastError());
    }
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(quote(draft.string()) + " is not a regular file");
    return {.shut = true, .left = plainlyLeft(status)};
}

/// Opens a draft that is there, to take a turn at it. A lock holds on a descriptor of either kind, so a draft
/// that is read-only, as it is at the end of a save of a read-only file, is opened for reading instead. A
/// draft that is missing gives no descriptor; one that is not a regular file throws.
Found openDraft(const std::filesystem::path& draft)
{
    Descriptor fd([&] {
        const int writable = open(draft.c_str(), O_WRONLY | carefully);
        return writable >= 0 || errno != EACCES ? writable : open(draft.c_str(), O_RDONLY | carefully);
    }());
    if (!fd && errno == ENOENT)
        return {};
    if (!fd && errno == EACCES)
        return shutDraft(draft);
    // A pipe that nobody reads and a socket give ENXIO, a link ELOOP, a folder EISDIR.
    const bool special = !fd && (errno == ENXIO || errno == ELOOP || errno == EISDIR);
    struct stat status {};
    if (!special && (!fd || fstat(fd.get(), &status) != 0))
        failAt(draft, lastError());
    if (special || !S_ISREG(status.st_mode))
        throw std::runtime_error(quote(draft.string()) + " is not a regular file");
    return {std::move(fd)};
}

/// Removes a draft that this writer didn't make, and so never fills: it may have been opened by anyone while
/// it was more open than its file, as an earlier version made its drafts.
void removeDraft(const std::filesystem::path& draft)
{
    if (unlink(draft.c_str()) != 0 && errno != ENOENT)
        failAt(draft, lastError());
}

enum class Lock { taken, busy, unsupported };

Lock tryLock(int fd, int operation)
{
    for (;;) {
        if (flock(fd, operation | LOCK_NB) == 0)
            return Lock::taken;
        if (errno == EINTR)
            continue;
        // ENOLCK on NFS without its lock daemon; EOPNOTSUPP or EINVAL elsewhere.
        return errno == EWOULDBLOCK ? Lock::busy : Lock::unsupported;
    }
}

/// Whether the file system of the target can lock, learnt without making the shared draft: a writer that
/// can't lock could never tell whether another holds that draft, so it must neither make nor remove it. The
/// file itself is asked where it can be, since a folder may lock where a file can't; the lock goes with the
/// descriptor.
bool locksWork(const std::filesystem::path& target)
{
    const Descriptor fd([&] {
        struct stat status {};
        if (lstat(target.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
            if (const int file = open(target.c_str(), O_RDONLY | carefully); file >= 0)
                return file;
        }
        const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
        return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }());
    // What keeps both closed stops the save as well, which then says why.
    return !fd || tryLock(fd.get(), LOCK_SH) != Lock::unsupported;
}

/// Waits a moment before another try, unless the deadline has passed.
bool pauseBefore(std::chrono::steady_clock::time_point deadline)
{
    if (std::chrono::steady_clock::now() >= deadline)
        return false;
    std::this_thread::sleep_for(std::chrono::microseconds(100));
    return true;
}

enum class Turn { ours, theirs, unlocked };

/// Locks the draft against every other writer of the same file for as long as it stays open, trying until
/// the deadline while another holds it. A file system that can't lock gives an unlocked turn: a lock that
/// fails must leave the save no worse off than it was without one.
Turn takeTurn(int fd, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        switch (tryLock(fd, LOCK_EX)) {
        case Lock::taken:
            return Turn::ours;
        case Lock::unsupported:
            return Turn::unlocked;
        case Lock::busy:
            if (!pauseBefore(deadline))
                return Turn::theirs;
            break;
        }
    }
}

struct Draft {
    // Open only on our turn; one that is to be filled, we made.
    Descriptor fd{};
    // Also when there is no draft to take.
    Turn turn = Turn::theirs;
};

/// Opens the draft and takes its turn at it: only the holder of the lock may fill, rename or remove the
/// draft. Given what to make it like, a writer makes the draft; a draft that is there already, such as one
/// that a killed writer left, is removed on the writer's turn and made anew. Without it, the draft that is
/// there is taken, and nothing is made. Gives no descriptor if the draft is missing and not to be made, or if
/// another still holds it after the wait. Where nothing can be locked, the turn is unlocked and the draft,
/// which may be another's, is not kept open.
Draft lockDraft(const std::filesystem::path& draft, const Like* making, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        Descriptor fresh = making ? makeDraft(draft, *making) : Descriptor();
        const bool made = static_cast<bool>(fresh);
        Found found = made ? Found{std::move(fresh)} : openDraft(draft);
        if (found.shut) {
            if (!making)
                return {};
            // Nobody can take turns at a draft shut to them, which is another writer's: one that its maker is
            // still giving its owners and mode, or one whose group couldn't be kept, shut to the file's group
            // for its whole save. It is waited for as a turn is, and only once it is plainly left, a killed
            // writer's, is it removed, where the folder lets the writer.
            if (found.left)
                removeDraft(draft);
            else if (!pauseBefore(deadline))
                return {};
            continue;
        }
        Descriptor fd = std::move(found.fd);
        if (!fd) {
            // Renamed or removed meanwhile.
            if (making)
                continue;
            return {};
        }
        const Turn turn = takeTurn(fd.get(), deadline);
        if (turn == Turn::theirs)
            return {};
        if (turn == Turn::unlocked)
            return {.turn = turn};
        // The writer that held it may have renamed it meanwhile, or removed it, and another may have made a
        // new one.
        if (!names(draft, fd.get())) {
            if (making)
                continue;
            return {};
        }
        if (made || !making)
            return {std::move(fd), turn};
        removeDraft(draft);
    }
}

/// Makes a writer's own draft. One of that name is a killed writer's that had the same process id, and is
/// removed as a shared one left there would be; one that is no file is refused.
Descriptor makeOwnDraft(const std::filesystem::path& draft, const Like& like)
{
    for (;;) {
        if (Descriptor fd = makeDraft(draft, like))
            return fd;
        struct stat status {};
        if (lstat(draft.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            throw std::runtime_error(quote(draft.string()) + " is not a regular file");
        removeDraft(draft);
    }
}

/// Just before the draft takes its file's place, gives it the file's exact mode, or the one that its group
/// may have where the file's group couldn't be kept. A file system that can't change a mode (FAT, for one)
/// gives each file the same, and the save goes on: the draft is no more readable than the file already.
void giveFinalMode(int draft, const Ownership& like)
{
    if (struct stat status{}; fstat(draft, &status) == 0)
        static_cast<void>(fchmod(draft, modeIn(like, status.st_gid)));
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            fail(lastError());
        if (written > 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

struct Read {
    std::string bytes;
    // As many bytes as the file's size said, and no more.
    bool whole;
};

Read readOnce(const std::filesystem::path& file)
{
    // Size and bytes from one open file: a writer may put another in its place at any moment. Without
    // O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor fd(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!fd || fstat(fd.get(), &status) != 0)
        fail(lastError());
    if (S_ISDIR(status.st_mode))
        fail(std::make_error_code(std::errc::is_a_directory));
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error("not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > largestFile)
        throw FileTooLarge();

    // A byte beyond the size tells a file that grew meanwhile, which is no more whole than one cut short.
    const auto size = static_cast<std::size_t>(status.st_size);
    std::string bytes(size + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t read = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
        if (read < 0 && errno != EINTR)
            fail(lastError());
        if (read == 0)
            break;
        if (read > 0)
            got += static_cast<std::size_t>(read);
    }
    const bool whole = got == size;
    bytes.resize(std::min(got, size));
    return {std::move(bytes), whole};
}

} // namespace

std::optional<Ownership> ownershipOf(const std::filesystem::path& file)
{
    struct stat status {};
    if (stat(file.c_str(), &status) != 0)
        return std::nullopt;
    return Ownership{static_cast<std::filesystem::perms>(status.st_mode & 07777), status.st_uid,
                     status.st_gid};
}

std::string readFile(const std::filesystem::path& file, Reading reading)
{
    for (int reads = 1;; ++reads) {
        Read read = readOnce(file);
        if (read.whole || reading == Reading::asFarAsItGoes)
            return std::move(read.bytes);
        if (reads == mostReads)
            throw FileChangedWhileRead();
    }
}

bool replaceFile(const Way& way, std::string_view bytes, const Replacing& how)
{
    const std::filesystem::path& target = way.target();
    if (how.makeFolders)
        way.makeFolders();
    else if (const std::optional<std::filesystem::path> missing = way.firstMissing())
        failAt(*missing, std::make_error_code(std::errc::no_such_file_or_directory));

    // The file that it replaces, or what a new file is asked to be like; a new file without it keeps the
    // draft's mode, which the umask set, and its writer's owners.
    Like like = ownershipOf(target);
    // A file that a look-up fails to tell of, as on a failing disk, may be there all the same: made anew, it
    // would get this writer's owners and a mode that the umask set.
    if (!like && errno != ENOENT)
        fail(lastError());
    if (!like)
        like = how.newOwnership;

    const std::filesystem::path shared = draftOf(target);
    // A shared draft made before its lock was found to fail is left there too: another may hold it.
    Draft turn = locksWork(target) ? lockDraft(shared, &like, how.wait) : Draft{.turn = Turn::unlocked};
    if (turn.turn == Turn::theirs)
        return false;
    const bool locked = turn.turn == Turn::ours;
    const std::filesystem::path draft = locked ? shared : ownDraftOf(target);
    const Descriptor fd = locked ? std::move(turn.fd) : makeOwnDraft(draft, like);

    // There is no fsync: it would stall the frame loop, and only a power cut could tell the difference.
    try {
        writeAll(fd.get(), bytes);
        if (like)
            giveFinalMode(fd.get(), *like);
        // Writers that take turns never take a draft away; a program that doesn't keep to them may have, and
        // the name might now be another's draft, still being filled.
        if (!names(draft, fd.get()))
            return false;
        if (std::rename(draft.c_str(), target.c_str()) != 0)
            fail(lastError());
    } catch (const std::runtime_error&) {
        if (names(draft, fd.get()))
            unlink(draft.c_str());
        throw;
    }
    // Such a program may have put a draft of its own in this one's place just before the rename: this one's
    // values are then saved on a later try.
    return names(target, fd.get());
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes, const Replacing& how)
{
    return replaceFile(Way(file), bytes, how);
}

void discardDraft(const Way& way)
{
    try {
        const std::filesystem::path draft = draftOf(way.target());
        // Held until it is gone.
        if (const Draft held = lockDraft(draft, nullptr, std::chrono::milliseconds(0));
            held.turn == Turn::ours)
            unlink(draft.c_str());
    } catch (const std::runtime_error&) {
        // The first save says what is wrong.
    }
}

} // namespace engine
