#include "platform/File.h"

#include "platform/Quote.h"

#include <cerrno>
#include <chrono>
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
// Linux follows as many links in a path as this, and no more.
constexpr int mostLinks = 40;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

[[noreturn]] void fail(std::error_code error)
{
    throw std::runtime_error(error.message());
}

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

/// Opens the draft as readFile opens a file, without waiting for the other end of a pipe, and not through a
/// link. A draft that is missing gives no descriptor unless it is made; one that is not a regular file
/// throws.
Descriptor openDraft(const std::filesystem::path& draft, bool make)
{
    Descriptor fd(open(draft.c_str(),
                       O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC | (make ? O_CREAT : 0),
                       0666));
    if (!fd && errno == ENOENT && !make)
        return fd;
    // A pipe that nobody reads and a socket give ENXIO, a link ELOOP, a folder EISDIR.
    const bool special = !fd && (errno == ENXIO || errno == ELOOP || errno == EISDIR);
    struct stat status {};
    if (!special && (!fd || fstat(fd.get(), &status) != 0))
        fail(lastError());
    if (special || !S_ISREG(status.st_mode))
        throw std::runtime_error(quote(draft.string()) + " is not a regular file");
    return fd;
}

/// Whether the path names the open file: the file at a path can be removed, or replaced by another.
bool names(const std::filesystem::path& path, int fd)
{
    struct stat named {};
    struct stat held {};
    return lstat(path.c_str(), &named) == 0 && fstat(fd, &held) == 0 && named.st_dev == held.st_dev &&
           named.st_ino == held.st_ino;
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
            if (const int file =
                    open(target.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
                file >= 0)
                return file;
        }
        const std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
        return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }());
    // What keeps both closed stops the save as well, which then says why.
    return !fd || tryLock(fd.get(), LOCK_SH) != Lock::unsupported;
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
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            return Turn::theirs;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

struct Draft {
    // Open only on our turn.
    Descriptor fd{};
    // Also when there is no draft to take.
    Turn turn = Turn::theirs;
};

/// Opens the draft and takes its turn at it: only the holder of the lock may fill, rename or remove the
/// draft. A writer makes the draft, or takes over one that a killed writer left. Gives no descriptor if the
/// draft is missing and not to be made, or if another still holds it after the wait. Where nothing can be
/// locked, the turn is unlocked and the draft, which may be another's, is not kept open.
Draft lockDraft(const std::filesystem::path& draft, bool make, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        Descriptor fd = openDraft(draft, make);
        if (!fd)
            return {};
        const Turn turn = takeTurn(fd.get(), deadline);
        if (turn == Turn::theirs)
            return {};
        if (turn == Turn::unlocked)
            return {.turn = turn};
        // The writer that held it may have renamed it meanwhile, and another may have made a new one.
        if (names(draft, fd.get()))
            return {std::move(fd), turn};
        if (!make)
            return {};
    }
}

/// Gives the draft the mode of the file it replaces, or the one asked for a new file; a new file without one
/// keeps the draft's, which the umask set. It comes before the first byte: what a private file holds must not
/// be readable more widely while it is saved, nor after a kill leaves the draft. A file system that can't
/// change a mode (FAT, for one) gives each file the same, and the save goes on; but a draft left more open
/// than the file, as one of another user's would be, is not filled.
void giveMode(int draft, const std::filesystem::path& file, std::optional<std::filesystem::perms> newMode)
{
    struct stat status {};
    mode_t mode = 0;
    if (stat(file.c_str(), &status) == 0)
        mode = status.st_mode & 07777;
    else if (newMode)
        mode = static_cast<mode_t>(*newMode) & 07777;
    else
        return;
    if (fchmod(draft, mode) == 0)
        return;
    if (fstat(draft, &status) != 0)
        fail(lastError());
    if ((status.st_mode & 0777 & ~mode) != 0)
        throw std::runtime_error("the draft can't be given the mode of the file");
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

} // namespace

std::filesystem::path finalTarget(std::filesystem::path file)
{
    // The last of them still leads somewhere: one check more than there are links.
    for (int links = 0; links <= mostLinks; ++links) {
        std::error_code notALink;
        const std::filesystem::path link = std::filesystem::read_symlink(file, notALink);
        if (notALink)
            return file;
        file = link.is_absolute() ? link : file.parent_path() / link;
    }
    fail(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

std::string readFile(const std::filesystem::path& file)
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
        throw std::runtime_error("the file is too large");

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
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
    bytes.resize(got);
    return bytes;
}

bool replaceFile(const std::filesystem::path& file, std::string_view bytes, const Replacing& how)
{
    const std::filesystem::path target = finalTarget(file);
    if (how.makeFolders) {
        std::error_code ignored;
        std::filesystem::create_directories(target.parent_path(), ignored);
    }

    const std::filesystem::path shared = draftOf(target);
    // A shared draft made before its lock was found to fail is left there too: another may hold it.
    Draft turn = locksWork(target) ? lockDraft(shared, true, how.wait) : Draft{.turn = Turn::unlocked};
    if (turn.turn == Turn::theirs)
        return false;
    const bool locked = turn.turn == Turn::ours;
    const std::filesystem::path draft = locked ? shared : ownDraftOf(target);
    const Descriptor fd = locked ? std::move(turn.fd) : openDraft(draft, true);

    // There is no fsync: it would stall the frame loop, and only a power cut could tell the difference.
    try {
        if (ftruncate(fd.get(), 0) != 0)
            fail(lastError());
        giveMode(fd.get(), target, how.newMode);
        writeAll(fd.get(), bytes);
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
    return true;
}

void discardDraft(const std::filesystem::path& file)
{
    try {
        const std::filesystem::path draft = draftOf(finalTarget(file));
        // Held until it is gone.
        if (const Draft held = lockDraft(draft, false, std::chrono::milliseconds(0)); held.turn == Turn::ours)
            unlink(draft.c_str());
    } catch (const std::runtime_error&) {
        // The first save says what is wrong.
    }
}

} // namespace engine
