// One named movement of a skeleton: the timelines that change its set-up pose.
#pragma once

#include "skeleton/Rig.h"
#include "skeleton/Timeline.h"

namespace engine {

/// How far each influence of a mesh is moved, x and y in turn. All but one run of the numbers are 0.
struct Deformation {
    Vec2 offsetOf(std::size_t influence) const { return {at(2 * influence), at(2 * influence + 1)}; }
    float at(std::size_t index) const
    {
        return index >= start && index - start < run.size() ? run[index - start] : 0;
    }

    std::size_t start = 0;
    std::vector<float> run;
};

/// Slots from back to front. Empty stands for the set-up order.
using DrawOrder = std::vector<std::uint16_t>;

struct Animation {
    std::string name;
    float duration = 0;
    /// Of bones, relative to the set-up pose.
    std::vector<Timeline<float>> rotations;
    std::vector<Timeline<Vec2>> translations;
    std::vector<Timeline<Vec2>> scales;
    /// Of slots.
    std::vector<Timeline<Placeholder>> placeholders;
    std::vector<Timeline<Tint>> tints;
    /// Of attachments.
    std::vector<Timeline<Deformation>> deformations;
    Timeline<DrawOrder> drawOrder;
};

} // namespace engine
