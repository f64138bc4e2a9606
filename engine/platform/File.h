// Whole files, read and replaced. Each function throws std::runtime_error with the reason.
#pragma once

#include "platform/Way.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace engine {

/// How readFile takes a file that ends before the size that it had when it was opened, or goes on past it, as
/// one that another program cuts, or writes anew in place, while it is read.
enum class Reading {
    /// What was read is given, as it always was, up to that size.
    asFarAsItGoes,
    /// It is read again, a few times at most, and then refused with FileChangedWhileRead: a file that is to
    /// be replaced must have been read whole.
    whole,
};

/// Refuses anything but a regular file: a pipe or a device might never end.
std::string readFile(const std::filesystem::path& file, Reading reading = Reading::asFarAsItGoes);

/// What readFile throws for a file larger than any that it reads whole.
struct FileTooLarge : std::runtime_error {
    FileTooLarge() : std::runtime_error("the file is too large") {}
};

/// What readFile throws for a file that is to be read whole, and whose size changed each time it was read.
struct FileChangedWhileRead : std::runtime_error {
    FileChangedWhileRead() : std::runtime_error("the file changed size each time it was read") {}
};

/// Whose a file is, and who may do what with it.
struct Ownership {
    std::filesystem::perms mode;
    uid_t user;
    gid_t group;
};

/// The ownership of the file at the end of the chain of links, if a file is there; errno says why not.
std::optional<Ownership> ownershipOf(const std::filesystem::path& file);

/// How a file is replaced.
struct Replacing {
    /// How long to wait while another process holds the draft.
    std::chrono::milliseconds wait{0};
    /// Whether the folders of the file that is written may be made where they are missing, each its owner's
    /// alone (0700).
    bool makeFolders = false;
    /// The mode and the owners of a file where there is none to take them from; without them, 0666 less the
    /// umask, and the writer's.
    std::optional<Ownership> newOwnership;
};

/// Whenever the process dies, the file holds either its old bytes or the new ones, and never are they
/// readable more widely than the file. What is replaced is the target of the way, which a dangling link gets
/// made, and the new file takes the mode, the group and, where the writer may give it (as root may), the
/// owner of the one it replaces. The new bytes go first to a draft beside the target, its name followed by
/// ".new", which must be a regular file. It is made its owner's alone, given the file's owners, and then,
/// before its first byte, the file's mode with the owner's write bit added, whatever the umask; it gets the
/// exact mode just before it takes the file's place. Where the file's group can't be kept, since the writer
/// doesn't belong to it, the group of the draft and so of the file gets no more than everyone else. Processes
/// that save the same file take turns at the draft by locking it; a draft that a writer finds there on its
/// turn, such as one that a killed writer left, is removed and made anew, never filled. A draft that the
/// writer can open neither to write nor to read is another writer's turn, until it has been left untouched
/// for longer than any save takes, or is dated further ahead of the clock than that, as a clock set back
/// leaves it: then it is a killed writer's, and is removed. Where the file system can't lock, each process
/// makes a draft of its own instead, named with its process id, and leaves the shared one alone. Returns
/// false if another process still holds the draft after the wait, or took it away, having changed nothing,
/// and also where the bytes that took the file's place are not this writer's.
[[nodiscard]] bool replaceFile(const Way& way, std::string_view bytes, const Replacing& how);
/// The same along the way to the file, traced for this save alone.
[[nodiscard]] bool replaceFile(const std::filesystem::path& file, std::string_view bytes,
                               const Replacing& how);
/// Removes the draft of the file that a killed writer left, unless another process is saving it right now.
/// Where the file system can't lock, the draft is left alone, since a process that can may hold it; so is
/// what is not a regular file, and a draft that this writer can't open, which a save removes once it is
/// plainly left. Never throws.
void discardDraft(const Way& way);

} // namespace engine
