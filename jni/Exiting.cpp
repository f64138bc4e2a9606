#include "Exiting.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <jvmti.h>
#include <mutex>
#include <optional>

namespace pellowen {
namespace {

using Clock = std::chrono::steady_clock;

/// A frame takes milliseconds, more under load; one still drawing after this is stuck, and the exit goes on.
constexpr std::chrono::seconds longestFrameAtExit(10);

struct Gate {
    std::mutex mutex;
    std::condition_variable frameEnded;
    int threadsInFrames = 0;
    /// Set when the frames close. A later close, as at exit after the JVM's death, gives up by then too.
    std::optional<Clock::time_point> giveUpAt;
};

// Never destroyed: a condition variable's destructor would wait for a thread still waiting on it at exit.
Gate& gate = *new Gate;

/// More than one when a Java method that the game calls calls back into the game.
thread_local int framesOnThisThread = 0;

void closeFrames()
{
    std::unique_lock lock(gate.mutex);
    if (!gate.giveUpAt)
        gate.giveUpAt = Clock::now() + longestFrameAtExit;
    // Exit may be called from inside a frame, by a Java method that the game called: that frame ends with the
    // process, and no close waits for it. Its passes, as they end, no longer count.
    if (framesOnThisThread > 0) {
        framesOnThisThread = 0;
        --gate.threadsInFrames;
    }
    gate.frameEnded.wait_until(lock, *gate.giveUpAt, [] { return gate.threadsInFrames == 0; });
}

void JNICALL onVmDeath(jvmtiEnv* /*tools*/, JNIEnv* /*env*/)
{
    closeFrames();
}

} // namespace

void closeFramesWhenTheVmDies(JavaVM* vm)
{
    // A JVM without the tool interface, or one that lends it to a debugger alone, leaves it to the exit.
    jvmtiEnv* tools = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_0) != JNI_OK || !tools)
        return;
    jvmtiEventCallbacks callbacks{};
    callbacks.VMDeath = onVmDeath;
    if (tools->SetEventCallbacks(&callbacks, sizeof callbacks) == JVMTI_ERROR_NONE)
        tools->SetEventNotificationMode(JVMTI_ENABLE, JVMTI_EVENT_VM_DEATH, nullptr);
}

void closeFramesAtExit()
{
    // Handlers run last registered first. The driver still registers some as it draws, which run before
    // this: hence the close at the JVM's death, before any of them.
    static const bool registered = std::atexit(closeFrames) == 0;
    (void)registered;
}

FramePass::FramePass()
{
    const std::lock_guard lock(gate.mutex);
    open_ = !gate.giveUpAt;
    if (open_ && framesOnThisThread++ == 0)
        ++gate.threadsInFrames;
}

FramePass::~FramePass()
{
    if (!open_)
        return;
    const std::lock_guard lock(gate.mutex);
    if (--framesOnThisThread == 0) {
        --gate.threadsInFrames;
        gate.frameEnded.notify_all();
    }
}

} // namespace pellowen
