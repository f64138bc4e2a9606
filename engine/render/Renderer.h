// Draws a batch with OpenGL ES 2. It belongs to one GL context.
#pragma once

#include "render/Batch.h"
#include "render/Texture.h"

namespace engine {

/// Its program and framebuffer are left to go with the context, which may be gone before the renderer is.
class Renderer {
public:
    /// Throws std::runtime_error if GL can't build the shaders.
    Renderer();

    /// Clears the current framebuffer, of that size in pixels, and draws over all of it.
    void draw(const Batch& batch, Vec2 surfaceSize);

private:
    void aimAtRipple(Vec2 surfaceSize);

    unsigned program_;
    int screenSizeUniform_;
    std::shared_ptr<Texture> white_;
    std::shared_ptr<Texture> rippleTexture_;
    unsigned rippleFramebuffer_ = 0;
};

} // namespace engine
