// The way to a file, as the work on that file takes it.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <sys/types.h>
#include <vector>

namespace engine {

/// What a Way throws where a look-up on it fails, as on a failing disk, for another reason than what it finds
/// (nothing there, a file where a folder should be, a folder that may not be entered): what lies there can't
/// be told.
struct LookUpFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The way to a file, traced for one piece of work on it: every link on it followed, and each checked, so
/// that nobody but root and the user whose rights the work is done with can lead it elsewhere. Where root's
/// way passes a folder of another user's, the rest of the way and the work are done with that user's file
/// rights, so that root reads, sets aside, replaces and makes nothing there that this user couldn't: the
/// thread that traced the way holds them for as long as the way lives, and then the process may dump core as
/// it could before. A ".." is taken as the kernel takes it, in the folder before it. Throws
/// std::runtime_error with what stops the way: a link of another user's, a file where a folder should be, a
/// folder that may not be entered, a ".." after a missing name, a missing name followed by a slash, which
/// names a folder, too many links, or a look-up that fails (LookUpFailed).
class Way {
public:
    explicit Way(const std::filesystem::path& file);
    Way(const Way&) = delete;
    Way& operator=(const Way&) = delete;

    /// Where the way ends, with no link left on it, whether or not anything is there.
    const std::filesystem::path& target() const { return target_; }

    /// The outermost of the folders that are missing on the way, if any is.
    std::optional<std::filesystem::path> firstMissing() const;

    /// Makes the folders that are missing on the way, each its owner's alone (0700): in another user's
    /// folder, that user's, with the group of the folder that each is made in where the user may give it. One
    /// that another process made meanwhile will do.
    void makeFolders() const;

private:
    /// Whose file rights the thread's work is done with: its own, until root takes a user's.
    class Rights {
    public:
        Rights();
        Rights(const Rights&) = delete;
        Rights& operator=(const Rights&) = delete;
        ~Rights();

        /// Whether these are root's own, which pass every check of a permission: a user's, once taken, are
        /// never root's.
        bool root() const { return user_ == 0; }
        /// Another user's, taken by root.
        bool taken() const { return root_.has_value(); }
        uid_t user() const { return user_; }
        /// Takes the rights of the folder's owner, or throws naming the folder.
        void take(const std::filesystem::path& folder, uid_t owner, gid_t group);

    private:
        struct Own {
            uid_t user;
            gid_t group;
            std::vector<gid_t> groups;
        };

        uid_t user_;
        // Root's, to be given back.
        std::optional<Own> root_;
    };

    Rights rights_;
    std::filesystem::path target_;
    // Outermost first.
    std::vector<std::filesystem::path> missing_;
};

} // namespace engine
