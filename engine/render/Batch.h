// One frame's triangles, gathered into as few draws as their order allows. It makes no GL call.
#pragma once

#include "render/Ripple.h"
#include "scene/Geometry.h"

#include <array>
#include <vector>

namespace engine {

class Texture;

/// GL blend factors, for premultiplied colours.
struct Blend {
    unsigned source = 1;           // GL_ONE
    unsigned destination = 0x0303; // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const Blend&) const = default;
};

using VertexColor = std::array<std::uint8_t, 4>;
VertexColor premultiplied(Color color, int opacity);

struct Vertex {
    /// On the screen.
    Vec2 position;
    /// (0, 0) is the picture's top-left corner, (1, 1) its bottom-right.
    Vec2 uv;
    VertexColor color;
};

class Batch {
public:
    enum class Pass { screen, intoRipple, fromRipple };

    struct Draw {
        /// Null draws plain colour. The nodes keep their textures alive for the frame.
        Texture* texture;
        Blend blend;
        Pass pass;
        std::size_t firstVertex;
        std::size_t vertexCount;
    };

    void reset(Vec2 screenSize);

    /// `uv` is the part of the picture to show, from its top-left corner.
    void addQuad(Texture* texture, const Transform& toScreen, const Rect& rect, const Rect& uv,
                 VertexColor color, Blend blend = {});
    /// Three indices make a triangle.
    void addTriangles(Texture* texture, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices, Blend blend = {});

    /// What is added between the two is drawn aside, then onto the screen through the wave grid.
    bool rippling() const { return pass_ != Pass::screen; }
    void beginRipple() { pass_ = Pass::intoRipple; }
    void endRipple(Ripple ripple);

    Vec2 screenSize() const { return screenSize_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<Draw>& draws() const { return draws_; }

private:
    Vec2 screenSize_{};
    Pass pass_ = Pass::screen;
    std::vector<Vertex> vertices_;
    std::vector<Draw> draws_;
};

} // namespace engine
