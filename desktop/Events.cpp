/*
 * Drains SDL's event queue once per call and turns it into the engine's touches and back key. A
 * single switch picks the events that matter, and two lambdas scale their positions to surface
 * pixels. The engine queues what it is given, so nothing here takes effect before its next
 * advance.
 */
#include "Events.h"

namespace desktop {
namespace {

using engine::TouchPhase;
using engine::Vec2;

/// No real finger has a negative id.
constexpr long mouseFinger = -1;

void forward(const SDL_Event& event, const Window& window, engine::Engine& engine)
{
    const auto mouse = [&](TouchPhase phase, int x, int y) {
        // Window units become pixels: if a 1280 x 768 window is drawn at 2560 x 1536, a click at
        // (100, 50) arrives as (200, 100).
        engine.touch(phase, mouseFinger, Vec2(x, y) * window.sizeInPixels() / window.size());
    };
    const auto finger = [&](TouchPhase phase) {
        const SDL_TouchFingerEvent& touch = event.tfinger;
        // A touchpad reports fingers too, but they aren't on the screen.
        if (SDL_GetTouchDeviceType(touch.touchId) == SDL_TOUCH_DEVICE_DIRECT)
            engine.touch(phase, touch.fingerId, Vec2(touch.x, touch.y) * window.sizeInPixels());
    };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(TouchPhase::began, event.button.x, event.button.y);
        break;
    case SDL_MOUSEMOTION:
        // A move with the button up is mere hovering, which a touch screen doesn't have.
        if (event.motion.state & SDL_BUTTON_LMASK)
            mouse(TouchPhase::moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(TouchPhase::ended, event.button.x, event.button.y);
        break;
    case SDL_FINGERDOWN:
        finger(TouchPhase::began);
        break;
    case SDL_FINGERMOTION:
        finger(TouchPhase::moved);
        break;
    case SDL_FINGERUP:
        finger(TouchPhase::ended);
        break;
    case SDL_KEYDOWN:
        // Holding Esc down goes back only once.
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            engine.backKey();
        break;
    default:
        break;
    }
}

} // namespace

bool forwardEvents(const Window& window, engine::Engine& engine)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        forward(event, window, engine);
    }
    return true;
}

} // namespace desktop
