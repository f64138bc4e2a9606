/*
 * Draws a batch's triangles in order through one shader program, with the vertices read straight
 * from the batch's memory. Some draws go into an offscreen texture of the surface's size, and a
 * later one brings that texture to the screen. Colours are taken as premultiplied throughout, in
 * textures, vertices and clears.
 */
#include "render/Renderer.h"

#include <GLES2/gl2.h>

#include <stdexcept>

namespace engine {
namespace {

// Maps 0 to screenSize onto GL's -1 to 1: on a screen of 800 by 480, the point (400, 120) becomes
// (0, -0.5).
constexpr const char* vertexShader = R"(
uniform vec2 screenSize;
attribute vec2 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 pixelUv;
varying vec4 pixelColor;
void main() {
    pixelUv = uv;
    pixelColor = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
varying vec2 pixelUv;
varying vec4 pixelColor;
void main() {
    gl_FragColor = texture2D(picture, pixelUv) * pixelColor;
})";

enum Attribute : GLuint { positionAttribute, uvAttribute, colorAttribute };

GLuint buildProgram()
{
    const GLuint program = glCreateProgram();
    // Compile errors aren't asked for here: a shader that didn't compile makes the link fail,
    // which is checked below.
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexShader}, std::pair{GL_FRAGMENT_SHADER, fragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // This only marks the shader; GL frees it once no program has it attached.
        glDeleteShader(shader);
    }
    // Bound locations take effect at the next link, so these calls come before it.
    glBindAttribLocation(program, positionAttribute, "position");
    glBindAttribLocation(program, uvAttribute, "uv");
    glBindAttribLocation(program, colorAttribute, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("OpenGL ES 2 can't build the game's shaders; update the graphics driver.");
    return program;
}

void pointAt(const Vertex& first)
{
    // With no buffer bound, the pointers below are plain memory addresses, so the vertices must
    // stay in place until the last draw call.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glVertexAttribPointer(positionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(uvAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.uv);
    glVertexAttribPointer(colorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
    for (const GLuint attribute : {positionAttribute, uvAttribute, colorAttribute})
        glEnableVertexAttribArray(attribute);
}

void clear(float alpha)
{
    glClearColor(0, 0, 0, alpha);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

Renderer::Renderer()
    : program_(buildProgram()), screenSizeUniform_(glGetUniformLocation(program_, "screenSize")),
      white_(Texture::create("white", [] {
          // Sampling white leaves the vertex colour unchanged, so draws without a texture can use
          // the same shader.
          return Image{1, 1, {255, 255, 255, 255}};
      }))
{}

void Renderer::draw(const Batch& batch, Vec2 surfaceSize)
{
    GLint screen = 0;
    // The target may be a framebuffer other than 0, so its name is kept for the return from the
    // ripple texture.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &screen);
    glViewport(0, 0, static_cast<GLsizei>(surfaceSize.x), static_cast<GLsizei>(surfaceSize.y));
    clear(1);
    if (batch.vertices().empty())
        return;

    glUseProgram(program_);
    glUniform2f(screenSizeUniform_, batch.screenSize().x, batch.screenSize().y);
    glEnable(GL_BLEND);
    pointAt(batch.vertices().front());

    Batch::Pass pass = Batch::Pass::screen;
    for (const Batch::Draw& draw : batch.draws()) {
        // Only the first of a run of draws into the texture aims at it and clears it; the rest add
        // to it. The screen comes back with a fromRipple draw alone, so one must follow the run
        // before any plain draw.
        if (draw.pass == Batch::Pass::intoRipple && pass != draw.pass)
            aimAtRipple(surfaceSize);
        pass = draw.pass;
        if (pass == Batch::Pass::fromRipple) {
            glBindFramebuffer(GL_FRAMEBUFFER, screen);
            rippleTexture_->bind();
        } else {
            (draw.texture ? *draw.texture : *white_).bind();
        }
        glBlendFunc(draw.blend.source, draw.blend.destination);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.firstVertex),
                     static_cast<GLsizei>(draw.vertexCount));
    }
}

void Renderer::aimAtRipple(Vec2 surfaceSize)
{
    if (rippleFramebuffer_ == 0)
        glGenFramebuffers(1, &rippleFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, rippleFramebuffer_);
    // The texture follows the surface's size, so the viewport set for the surface fits it as well.
    if (!rippleTexture_ || rippleTexture_->size() != surfaceSize) {
        rippleTexture_ = Texture::create("ripple", [=] {
            return Image{static_cast<int>(surfaceSize.x), static_cast<int>(surfaceSize.y), {}};
        });
        // Binding is what creates the GL name, so it comes before the name is attached.
        rippleTexture_->bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, rippleTexture_->glName(),
                               0);
    }
    // A new texture's contents are undefined, and a kept one still holds its earlier picture.
    clear(0);
}

} // namespace engine
