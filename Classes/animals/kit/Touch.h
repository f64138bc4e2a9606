// When and where an animal takes a touch.
#pragma once

#include "Globals.h"
#include "Prelude.h"

#include <algorithm>

namespace pellowen {

inline bool inLevelMode()
{
    return Which_Level == 1;
}

/// The level mode speaks first, so there an animal waits longer before it takes its first touch.
inline float firstTouchDelay(float inLevel, float elsewhere)
{
    return inLevelMode() ? inLevel : elsewhere;
}

/// Whether the bounding box of any of the nodes holds the point, which is taken as it is.
inline bool hits(Vec2 point, std::initializer_list<const Node*> nodes)
{
    return std::ranges::any_of(nodes, [&](const Node* node) { return node->box().contains(point); });
}

/// Whether a point of the screen lies on any of the nodes, each tested in its own parent's space.
inline bool landsOn(Vec2 touch, std::initializer_list<const Node*> nodes)
{
    return std::ranges::any_of(
        nodes, [&](const Node* node) { return hits(node->parent()->toLocal(touch), {node}); });
}

} // namespace pellowen
