// One moment of the wave grid.
#pragma once

namespace engine {

struct Ripple {
    float amplitude = 0;
    /// Radians.
    float phase = 0;
};

} // namespace engine
