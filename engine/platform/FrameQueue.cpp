#include "platform/FrameQueue.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

using WorkList = std::vector<std::function<void()>>;

std::mutex postedMutex;
/// Never destroyed: under a host that never ends its engine, other threads may post while the process exits.
WorkList& posted = *new WorkList;

/// The work runs and is destroyed outside the lock, since either may post more.
WorkList takePosted()
{
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

} // namespace

void postToFrameLoop(std::function<void()> work)
{
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(work));
}

void runPostedWork()
{
    for (const auto& work : takePosted())
        work();
}

void discardPostedWork()
{
    takePosted();
}

} // namespace engine
