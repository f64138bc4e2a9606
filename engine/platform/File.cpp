#include "platform/File.h"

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
// A save takes a millisecond or so; a writer that holds its draft for longer is stopped or stuck.
constexpr auto longestTurn = std::chrono::seconds(2);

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

/// Opens the draft and locks it against every other writer of the same file for as long as it stays open:
/// only the holder of the lock may fill, rename or remove the draft. A writer makes the draft, or takes over
/// one that a killed writer left, and waits for its turn; it throws if it can't have it. Otherwise a draft
/// that is missing or busy gives no descriptor.
Descriptor lockDraft(const std::filesystem::path& draft, bool forWriting)
{
    const auto giveUp = [&](const std::string& reason) {
        if (forWriting)
            throw std::runtime_error(reason);
        return Descriptor();
    };
    const auto deadline = std::chrono::steady_clock::now() + longestTurn;
    for (;;) {
        Descriptor fd(open(draft.c_str(), O_WRONLY | O_CLOEXEC | (forWriting ? O_CREAT : 0), 0666));
        if (!fd)
            return giveUp(lastError().message());
        while (flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            if (errno != EWOULDBLOCK || !forWriting)
                return giveUp(lastError().message());
            if (std::chrono::steady_clock::now() > deadline)
                return giveUp("another program has been saving it for too long");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The writer that held it may have renamed it meanwhile, and another may have made a new one.
        struct stat held {};
        struct stat named {};
        if (fstat(fd.get(), &held) != 0)
            return giveUp(lastError().message());
        if (stat(draft.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        if (!forWriting)
            return Descriptor();
    }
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

void replaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // There is no fsync: it would stall the frame loop, and only a power cut could tell the difference.
    const std::filesystem::path draft = draftOf(file);
    const Descriptor fd = lockDraft(draft, true);
    try {
        if (ftruncate(fd.get(), 0) != 0)
            fail(lastError());
        writeAll(fd.get(), bytes);
        if (std::rename(draft.c_str(), file.c_str()) != 0)
            fail(lastError());
    } catch (const std::runtime_error&) {
        unlink(draft.c_str());
        throw;
    }
}

void discardDraft(const std::filesystem::path& file)
{
    const std::filesystem::path draft = draftOf(file);
    if (const Descriptor fd = lockDraft(draft, false))
        unlink(draft.c_str());
}

} // namespace engine
