/*
 * Redraws a recorded batch, and decodes and uploads a picture, with direct GL calls. The
 * constructor copies the draw list and the vertices once, and draw replays them. draw neither
 * binds the program nor enables the attribute arrays, so it depends on the state that the game's
 * own drawing left behind.
 */
#include "BareGl.h"

#include "render/Texture.h"

#include <GLES2/gl2.h>
#include <stb_image.h>

using engine::Vertex;

BareDrawing::BareDrawing(const engine::Batch& batch)
{
    // The game has just drawn this batch, so its program and its textures are ready.
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    program_ = program;
    // Name 0 stands for a draw without a texture. Only the names are copied, so the textures must
    // outlive this object.
    for (const engine::Batch::Draw& draw : batch.draws())
        calls_.push_back({draw.texture ? draw.texture->glName() : 0, draw});
    glGenBuffers(1, &buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices().size() * sizeof(Vertex)),
                 batch.vertices().data(), GL_STATIC_DRAW);
}

void BareDrawing::draw() const
{
    const auto attribute = [&](const char* name, int count, GLenum type, std::size_t offset) {
        // Bytes are normalized, so a colour value of 255 reaches the shader as 1, while floats
        // pass unchanged.
        glVertexAttribPointer(glGetAttribLocation(program_, name), count, type, type != GL_FLOAT,
                              sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    attribute("position", 2, GL_FLOAT, offsetof(Vertex, position));
    attribute("uv", 2, GL_FLOAT, offsetof(Vertex, uv));
    attribute("color", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glClear(GL_COLOR_BUFFER_BIT);
    for (const auto& [texture, draw] : calls_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glBlendFunc(draw.blend.source, draw.blend.destination);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.firstVertex),
                     static_cast<GLsizei>(draw.vertexCount));
    }
}

void decodeAndUpload(const std::string& path)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 asks for four channels whatever the file holds, which matches GL_RGBA below.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glDeleteTextures(1, &texture);
    stbi_image_free(pixels);
}
