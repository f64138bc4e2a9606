/*
 * Builds the matrix that scales, then rotates, then moves: with scale (2, 1) and 90 degrees, (1,
 * 0) lands at the position plus (0, 2).
 */
#include "skeleton/Rig.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

Transform Placement::transform() const
{
    const float cosine = std::cos(glm::radians(rotation));
    const float sine = std::sin(glm::radians(rotation));
    return {{cosine * scale.x, sine * scale.x, 0}, {-sine * scale.y, cosine * scale.y, 0}, {position, 1}};
}

} // namespace engine
