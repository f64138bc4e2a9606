// Work that other threads hand to the frame loop.
#pragma once

#include <functional>

namespace engine {

/// Runs the work at the start of the next frame. Any thread may call it, even before the engine exists.
void postToFrameLoop(std::function<void()> work);

void runPostedWork();
void discardPostedWork();

} // namespace engine
