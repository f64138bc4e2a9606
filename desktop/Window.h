// The player's window, with a current OpenGL ES 2 context.
#pragma once

#include "scene/Geometry.h"

#include <SDL.h>
#include <memory>

namespace desktop {

class Window {
public:
    /// Throws std::runtime_error with a sentence for the user.
    explicit Window(bool fullscreen);

    /// In the units of mouse events, which on a dense display are larger than pixels.
    engine::Vec2 size() const;
    engine::Vec2 sizeInPixels() const;
    bool minimised() const;
    void present();

private:
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

} // namespace desktop
