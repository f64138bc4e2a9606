// A skeletal animal of the title screen, with a shadow that moves as it does.
#pragma once

#include "Scenery.h"

namespace pellowen {

/// On the title screen, what is not quite opaque ignores taps.
inline constexpr int busyOpacity = 254;
inline constexpr float titleTimeScale = 0.8f;

class TitleFigure {
public:
    TitleFigure() = default;
    TitleFigure(Layer& screen, const std::string& name, const std::string& idle, Vec2 position,
                SkeletonOptions options, Vec2 shadowOffset);

    /// Whether it took the tap. It then plays the animation once and goes back to idling.
    bool answer(Vec2 point, const std::string& animation, float busySeconds);

private:
    Skeleton* figure_ = nullptr;
    Skeleton* shadow_ = nullptr;
    std::string idle_;
};

} // namespace pellowen
