/*
 * Gathers a frame's triangles into one vertex list, in which each draw is a contiguous range.
 * Quads and the ripple's grid both go through addTriangles, which extends the last draw or opens a
 * new one. What is added after beginRipple is marked as drawn aside, until endRipple appends the
 * grid that shows it.
 */
#include "render/Batch.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr std::array<std::uint16_t, 6> quadIndices{0, 1, 2, 2, 1, 3};

} // namespace

VertexColor premultiplied(Color color, int opacity)
{
    // Adding 127 rounds to the nearest: channel 3 at opacity 128 gives (384 + 127) / 255 = 2, not
    // 1.
    const auto scaled = [=](int channel) {
        return static_cast<std::uint8_t>((channel * opacity + 127) / 255);
    };
    return {scaled(color.red), scaled(color.green), scaled(color.blue), scaled(255)};
}

void Batch::reset(Vec2 screenSize)
{
    screenSize_ = screenSize;
    vertices_.clear();
    draws_.clear();
}

void Batch::addQuad(Texture* texture, const Transform& toScreen, const Rect& rect, const Rect& uv,
                    VertexColor color, Blend blend)
{
    // The rect's origin shows the picture's bottom edge, while uv starts at its top, hence 1 - y.
    const auto corner = [&](float x, float y) {
        return Vertex{transformed(toScreen, rect.origin + rect.size * Vec2{x, y}),
                      uv.origin + uv.size * Vec2{x, 1 - y}, color};
    };
    addTriangles(texture, std::array{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)}, quadIndices,
                 blend);
}

void Batch::addTriangles(Texture* texture, std::span<const Vertex> vertices,
                         std::span<const std::uint16_t> indices, Blend blend)
{
    // Only the last draw can grow: joining an earlier one would change the order in which blended
    // triangles land.
    if (draws_.empty() || draws_.back().texture != texture || draws_.back().blend != blend ||
        draws_.back().pass != pass_)
        draws_.push_back({texture, blend, pass_, vertices_.size(), 0});
    draws_.back().vertexCount += indices.size();
    for (const std::uint16_t index : indices)
        vertices_.push_back(vertices[index]);
}

void Batch::endRipple(Ripple ripple)
{
    // Cells of 32 units follow a ripple half a screen long to within a fiftieth of its height.
    constexpr int columns = 32;
    constexpr int rows = 24;
    const float wavelength = screenSize_.x / 2;
    const auto lift = [&](float along) {
        return ripple.amplitude * std::sin(ripple.phase + 2 * std::numbers::pi_v<float> * along / wavelength);
    };

    // If nothing was drawn aside, the last draw is of another pass, and no grid is added.
    if (!draws_.empty() && draws_.back().pass == Pass::intoRipple) {
        pass_ = Pass::fromRipple;
        std::array<Vertex, std::size_t{columns + 1} * (rows + 1)> grid;
        // Points go row by row, 33 to a row: i = 34 is column 1 of row 1.
        for (int i = 0; Vertex & vertex : grid) {
            const Vec2 uv = Vec2{i % (columns + 1), i / (columns + 1)} / Vec2{columns, rows};
            const Vec2 rest = uv * screenSize_;
            vertex = {rest + Vec2{lift(rest.y), lift(rest.x)}, uv, {255, 255, 255, 255}};
            ++i;
        }
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                const int low = row * (columns + 1) + column;
                const int high = low + columns + 1;
                // The cells share texture, blend and pass, so all 768 become one draw.
                addTriangles(nullptr, std::array{grid[low], grid[low + 1], grid[high], grid[high + 1]},
                             quadIndices);
            }
        }
    }
    pass_ = Pass::screen;
}

} // namespace engine
