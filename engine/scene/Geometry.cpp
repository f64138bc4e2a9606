/*
 * Finds bounding boxes and tests whether points and rectangles lie inside others.
 */
#include "scene/Geometry.h"

#include <glm/common.hpp>

#include <array>

namespace engine {

Rect Rect::around(std::span<const Vec2> points)
{
    if (points.empty())
        return {};
    // Starting from a point, not from zero, keeps the origin out of the box unless a point lies
    // there.
    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2 point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low, high - low};
}

bool Rect::liesWithin(Vec2 bounds) const
{
    // In double, since the ends of rectangles read from files may lie far out.
    const auto within = [](double start, double length, double bound) {
        // A float sum of 16777216 and 1 stays 16777216 and would pass a bound of that size. A NaN
        // fails each comparison, so it gives false.
        return start >= 0 && length >= 0 && start + length <= bound;
    };
    return within(origin.x, size.x, bounds.x) && within(origin.y, size.y, bounds.y);
}

bool Rect::contains(Vec2 point) const
{
    const Vec2 end = origin + size;
    return size.x > 0 && size.y > 0 && point.x >= origin.x && point.x <= end.x && point.y >= origin.y &&
           point.y <= end.y;
}

Rect transformed(const Transform& transform, const Rect& rect)
{
    const Vec2 low = rect.origin;
    const Vec2 high = rect.origin + rect.size;
    // All four corners are needed, since under a rotation any of them can be the outermost.
    return Rect::around(std::array{transformed(transform, low), transformed(transform, Vec2{high.x, low.y}),
                                   transformed(transform, high),
                                   transformed(transform, Vec2{low.x, high.y})});
}

} // namespace engine
