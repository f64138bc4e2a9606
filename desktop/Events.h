// The mouse, the touch screen and the keyboard, as the engine's touches and back key.
#pragma once

#include "Engine.h"
#include "Window.h"

namespace desktop {

/// Passes on all that is waiting. False once the user has asked to quit.
bool forwardEvents(const Window& window, engine::Engine& engine);

} // namespace desktop
