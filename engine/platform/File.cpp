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
// Linux follows no more than this many links in a path.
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

enum class Turn { ours, theirs, unlocked };

/// Locks the draft against every other writer of the same file for as long as it stays open, trying until
/// the deadline while another holds it. A file system that can't lock gives an unlocked turn: a lock that
/// fails must leave the save no worse off than it was without one.
Turn takeTurn(int fd, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0)
            return Turn::ours;
        if (errno == EINTR)
            continue;
        // ENOLCK on NFS without its lock daemon; EOPNOTSUPP or EINVAL elsewhere.
        if (errno != EWOULDBLOCK)
            return Turn::unlocked;
        if (std::chrono::steady_clock::now() >= deadline)
            return Turn::theirs;
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}

struct Draft {
    Descriptor fd{};
    bool locked = false;
};

/// Opens the draft and takes its turn at it: only the holder of the lock may fill, rename or remove the
/// draft. A writer makes the draft, or takes over one that a killed writer left. Gives no descriptor if the
/// draft is missing and not to be made, or if another still holds it after the wait. Where nothing can be
/// locked, the draft is given unlocked.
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
            return {std::move(fd), false};
        // The writer that held it may have renamed it meanwhile, and another may have made a new one.
        struct stat held {};
        struct stat named {};
        if (fstat(fd.get(), &held) != 0)
            fail(lastError());
        if (lstat(draft.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return {std::move(fd), true};
        if (!make)
            return {};
    }
}

/// Gives the draft the mode of the file it replaces; a new file keeps the draft's, which the umask set.
/// A file system that can't change it (FAT, for one) can't hold one either, and the save goes on.
void keepMode(int draft, const std::filesystem::path& file)
{
    struct stat status {};
    if (stat(file.c_str(), &status) == 0)
        static_cast<void>(fchmod(draft, status.st_mode & 07777));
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
    for (int links = 0; links < mostLinks; ++links) {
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

bool replaceFile(const std::filesystem::path& file, std::string_view bytes, std::chrono::milliseconds wait)
{
    const std::filesystem::path target = finalTarget(file);
    std::error_code ignored;
    std::filesystem::create_directories(target.parent_path(), ignored);

    const std::filesystem::path shared = draftOf(target);
    Draft turn = lockDraft(shared, true, wait);
    if (!turn.fd)
        return false;
    const std::filesystem::path draft = turn.locked ? shared : ownDraftOf(target);
    if (!turn.locked)
        unlink(shared.c_str());
    const Descriptor fd = turn.locked ? std::move(turn.fd) : openDraft(draft, true);

    // There is no fsync: it would stall the frame loop, and only a power cut could tell the difference.
    try {
        if (ftruncate(fd.get(), 0) != 0)
            fail(lastError());
        writeAll(fd.get(), bytes);
        keepMode(fd.get(), target);
        if (std::rename(draft.c_str(), target.c_str()) != 0)
            fail(lastError());
    } catch (const std::runtime_error&) {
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
        if (const Draft held = lockDraft(draft, false, std::chrono::milliseconds(0)); held.fd)
            unlink(draft.c_str());
    } catch (const std::runtime_error&) {
        // The first save says what is wrong.
    }
}

} // namespace engine
