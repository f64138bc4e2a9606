#include "platform/Way.h"

#include "platform/Failure.h"
#include "platform/Quote.h"

#include <algorithm>
#include <cerrno>
#include <grp.h>
#include <map>
#include <mutex>
#include <pwd.h>
#include <stdexcept>
#include <sys/fsuid.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace engine {
namespace {

// Linux follows as many links in a path as this, and no more.
constexpr int mostLinks = 40;

/// The groups whose rights a user has, its own first.
using Groups = std::vector<gid_t>;

/// The groups of a user as the system lists it, or nothing where it doesn't.
std::optional<Groups> listedGroupsOf(uid_t user)
{
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (!found)
        return std::nullopt;
    // Told how many there are where they don't fit.
    int count = 16;
    Groups groups(static_cast<std::size_t>(count));
    while (getgrouplist(entry.pw_name, entry.pw_gid, groups.data(), &count) < 0)
        groups.resize(static_cast<std::size_t>(count));
    groups.resize(static_cast<std::size_t>(count));
    // It puts the user's own group among the others; first, it is the one that what the user makes is given.
    groups.erase(std::remove(groups.begin(), groups.end(), entry.pw_gid), groups.end());
    groups.insert(groups.begin(), entry.pw_gid);
    return groups;
}

/// The groups of a user: as the system lists it, or, where it doesn't, the group of its folder alone.
Groups groupsOf(uid_t user, gid_t folderGroup)
{
    // Looked up once for each user: the list may be asked of a server, and a save must not hold up the frame.
    // Never destroyed, for the last save of a run that ends with the process.
    static std::mutex guard;
    static auto* const known = new std::map<uid_t, std::optional<Groups>>;
    const std::lock_guard lock(guard);
    auto found = known->find(user);
    if (found == known->end())
        found = known->emplace(user, listedGroupsOf(user)).first;
    return found->second.value_or(Groups{folderGroup});
}

Groups ownGroups()
{
    Groups groups(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    groups.resize(
        static_cast<std::size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
    return groups;
}

/// Gives this thread alone the groups: the C library's setgroups would give them to every thread of the
/// process.
bool setThreadGroups(const Groups& groups)
{
    return syscall(SYS_setgroups, groups.size(), groups.data()) == 0;
}

// setfsuid and setfsgid answer with the ids that were in force; one that is no id changes nothing.
constexpr auto noId = static_cast<uid_t>(-1);

bool setFileUser(uid_t user)
{
    setfsuid(user);
    return static_cast<uid_t>(setfsuid(noId)) == user;
}

bool setFileGroup(gid_t group)
{
    setfsgid(group);
    return static_cast<gid_t>(setfsgid(noId)) == group;
}

// Whether the process may dump core, as it was before the first of its threads took a user's file rights. The
// kernel makes the process non-dumpable whenever a thread's file user changes, back to root as well, lest a
// core written with a user's rights hold root's memory, and never makes it dumpable again by itself.
std::mutex dumpableGuard;
int threadsWithRightsTaken = 0;
int dumpableBefore = 0;

void beforeTakingRights()
{
    const std::lock_guard lock(dumpableGuard);
    if (threadsWithRightsTaken++ == 0)
        dumpableBefore = prctl(PR_GET_DUMPABLE);
}

/// Once no thread holds a user's rights any more, the process may dump core again as it could before.
void afterGivingRightsBack()
{
    const std::lock_guard lock(dumpableGuard);
    // 2, which only the system's setting for set-user-id programs gives, can't be set.
    if (--threadsWithRightsTaken == 0 && (dumpableBefore == 0 || dumpableBefore == 1))
        static_cast<void>(prctl(PR_SET_DUMPABLE, dumpableBefore));
}

/// The first folder on the way to the folder given that may not be entered with the thread's file rights:
/// where root has taken a user's midway, it may be one that root passed, and the user can't.
std::filesystem::path firstShut(const std::filesystem::path& folder)
{
    std::filesystem::path at = folder.root_path();
    for (const std::filesystem::path& name : folder.relative_path()) {
        struct stat status {};
        if (lstat((at / name).c_str(), &status) != 0 && errno == EACCES)
            return at;
        at /= name;
    }
    return folder;
}

/// A look-up that fails tells nothing of what is there, which may be the very file that the work is on.
[[noreturn]] void lookUpFailedAt(const std::filesystem::path& path, std::error_code error)
{
    throw LookUpFailed(quote(path.string()) + ": " + error.message());
}

std::filesystem::path readLink(const std::filesystem::path& link)
{
    std::error_code error;
    std::filesystem::path target = std::filesystem::read_symlink(link, error);
    if (error)
        lookUpFailedAt(link, error);
    return target;
}

} // namespace

Way::Rights::Rights() : user_(static_cast<uid_t>(setfsuid(noId))) {}

Way::Rights::~Rights()
{
    if (!root_)
        return;
    // Root's checks first, without which neither groups nor a file group could be given back.
    static_cast<void>(setFileUser(root_->user));
    static_cast<void>(setFileGroup(root_->group));
    static_cast<void>(setThreadGroups(root_->groups));
    afterGivingRightsBack();
}

void Way::Rights::take(const std::filesystem::path& folder, uid_t owner, gid_t group)
{
    const Groups groups = groupsOf(owner, group);
    Own own{user_, static_cast<gid_t>(setfsgid(noId)), ownGroups()};
    beforeTakingRights();
    if (setThreadGroups(groups) && setFileGroup(groups.front()) && setFileUser(owner)) {
        root_ = std::move(own);
        user_ = owner;
        return;
    }
    static_cast<void>(setFileGroup(own.group));
    static_cast<void>(setThreadGroups(own.groups));
    afterGivingRightsBack();
    throw std::runtime_error(quote(folder.string()) + " is another user's, whose file rights can't be taken");
}

Way::Way(const std::filesystem::path& file)
{
    const std::filesystem::path whole = std::filesystem::absolute(file);
    const std::filesystem::path steps = whole.relative_path();
    // What is left of the way, the next step last.
    std::vector<std::filesystem::path> ahead(steps.begin(), steps.end());
    std::reverse(ahead.begin(), ahead.end());
    std::filesystem::path at = whole.root_path();
    for (int links = 0; !ahead.empty();) {
        const std::filesystem::path step = std::move(ahead.back());
        ahead.pop_back();
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            at = at.parent_path();
            continue;
        }
        std::filesystem::path next = at / step;
        struct stat status {};
        if (lstat(next.c_str(), &status) != 0) {
            // The folder that the writer may not enter is named, not what it holds: with a user's rights, it
            // may be one that root passed on the way to the user's folder.
            if (errno == EACCES) {
                const std::error_code denied = lastError();
                failAt(firstShut(at), denied);
            }
            // A file put where a folder was a moment ago is one where a folder should be, as below.
            if (errno == ENOTDIR)
                failAt(next, lastError());
            if (errno != ENOENT)
                lookUpFailedAt(next, lastError());
            // The kernel takes a ".." in the folder before it, which must be there: joined to the missing
            // name by its letters, it would lead past folders never looked at, such as another user's link.
            if (std::find(ahead.begin(), ahead.end(), "..") != ahead.end())
                failAt(next, std::make_error_code(std::errc::no_such_file_or_directory));
            // The rest of the way is made by a save.
            for (; !ahead.empty(); ahead.pop_back())
                next /= ahead.back();
            target_ = next.lexically_normal();
            // A name followed by a slash is a folder's: the kernel makes no file of it either.
            if (!target_.has_filename())
                fail(std::make_error_code(std::errc::is_a_directory));
            const std::filesystem::path made = target_.parent_path().lexically_relative(at);
            std::filesystem::path folder = at;
            for (const std::filesystem::path& name : made) {
                if (name.empty() || name == ".")
                    continue;
                folder /= name;
                missing_.push_back(folder);
            }
            return;
        }
        if (S_ISLNK(status.st_mode)) {
            // What a link leads to is chosen by its owner: root's and the writer's own are followed.
            if (status.st_uid != 0 && status.st_uid != rights_.user())
                throw std::runtime_error(quote(next.string()) +
                                         " is another user's link, and is not followed");
            if (++links > mostLinks)
                failAt(next, std::make_error_code(std::errc::too_many_symbolic_link_levels));
            const std::filesystem::path leads = readLink(next);
            if (leads.is_absolute())
                at = leads.root_path();
            const std::filesystem::path within = leads.relative_path();
            ahead.insert(ahead.end(), std::make_reverse_iterator(within.end()),
                         std::make_reverse_iterator(within.begin()));
            continue;
        }
        if (S_ISDIR(status.st_mode)) {
            // Whoever owns a folder decides what it holds: from there on, root works as they would.
            if (rights_.root() && status.st_uid != 0)
                rights_.take(next, status.st_uid, status.st_gid);
            at = std::move(next);
            continue;
        }
        if (!ahead.empty())
            failAt(next, std::make_error_code(std::errc::not_a_directory));
        at = std::move(next);
    }
    target_ = std::move(at);
}

std::optional<std::filesystem::path> Way::firstMissing() const
{
    if (missing_.empty())
        return std::nullopt;
    return missing_.front();
}

void Way::makeFolders() const
{
    for (const std::filesystem::path& folder : missing_) {
        if (mkdir(folder.c_str(), S_IRWXU) != 0) {
            if (errno == EEXIST)
                continue;
            failAt(folder, lastError());
        }
        // As its owner would have it, where the owner may give it.
        struct stat madeIn {};
        if (rights_.taken() && stat(folder.parent_path().c_str(), &madeIn) == 0)
            static_cast<void>(lchown(folder.c_str(), static_cast<uid_t>(-1), madeIn.st_gid));
    }
}

} // namespace engine
