#include "skeleton/Timeline.h"

namespace engine {

float Curve::at(float fraction) const
{
    if (kind == Kind::linear)
        return fraction;
    if (kind == Kind::stepped)
        return 0;

    // Following the curve in straight pieces is close enough, and ends whatever the control points are.
    constexpr int pieces = 16;
    Vec2 start{};
    for (int piece = 1; piece <= pieces; ++piece) {
        const float t = static_cast<float>(piece) / pieces;
        const Vec2 end = 3 * (1 - t) * t * ((1 - t) * first + t * second) + t * t * t;
        if (end.x > fraction)
            return start.y + (end.y - start.y) * (fraction - start.x) / (end.x - start.x);
        start = end;
    }
    return 1;
}

} // namespace engine
