#include "Window.h"

#include <stdexcept>
#include <string>

// Last, since it defines many common words as macros.
#include <X11/Xlib.h>

namespace desktop {
namespace {

constexpr int initialWidth = 1280;
constexpr int initialHeight = 768;

void openDisplay()
{
    // Left to itself SDL ends up on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error("There is no display to open a window on: start Pellowen from a desktop "
                                 "session, or set DISPLAY.");
}

} // namespace

Window::Window(bool fullscreen)
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // With no GL driver, Xlib's own handler would end the process before anything can be explained.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    openDisplay();

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow("Pellowen", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, initialWidth,
                                   initialHeight, flags));
    if (window_)
        context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        throw std::runtime_error(std::string("This display offers no OpenGL ES 2 (") + SDL_GetError() +
                                 "): install your graphics driver, or the package libgl1-mesa-dri.");
    SDL_GL_SetSwapInterval(1);
    // Or a held key could bring up an input method's pop-up.
    SDL_StopTextInput();
}

engine::Vec2 Window::size() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {width, height};
}

engine::Vec2 Window::sizeInPixels() const
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_.get(), &width, &height);
    return {width, height};
}

bool Window::minimised() const
{
    return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::present()
{
    SDL_GL_SwapWindow(window_.get());
}

} // namespace desktop
