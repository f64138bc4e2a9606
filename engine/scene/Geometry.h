// Points, rectangles, transforms and colours. y points up.
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

namespace engine {

using Vec2 = glm::vec2;
using Transform = glm::mat3;

inline Vec2 transformed(const Transform& transform, Vec2 point)
{
    return Vec2(transform[0]) * point.x + Vec2(transform[1]) * point.y + Vec2(transform[2]);
}

struct Rect {
    Vec2 origin{};
    Vec2 size{};

    /// The smallest rectangle that holds all the points.
    static Rect around(std::span<const Vec2> points);

    Vec2 centre() const { return origin + size / 2.0f; }
    /// The edges count as inside; a rectangle without area contains nothing.
    bool contains(Vec2 point) const;
    /// Whether the size is not negative and the rectangle lies wholly within the one from 0 to the bounds.
    bool liesWithin(Vec2 bounds) const;
};

/// The upright rectangle around the transformed one.
Rect transformed(const Transform& transform, const Rect& rect);

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};

} // namespace engine
