// The actions that change one property of a node. The duration, in seconds, comes last.
#pragma once

#include "motion/Action.h"
#include "scene/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

Action moveTo(Vec2 position, float seconds);
/// Adds to wherever the node is, so that several add up.
Action moveBy(Vec2 offset, float seconds);
Action jumpTo(Vec2 position, float height, int jumps, float seconds);
/// Adds to wherever the node is, so that several add up.
Action jumpBy(Vec2 offset, float height, int jumps, float seconds);

Action scaleTo(Vec2 scale, float seconds);
Action scaleTo(float scale, float seconds);
/// Turns the short way.
Action rotateTo(float degrees, float seconds);
Action rotateBy(float degrees, float seconds);
Action skewTo(Vec2 degrees, float seconds);

Action fadeTo(int opacity, float seconds);
Action tintTo(Color color, float seconds);

/// Shows each whole picture in turn on a sprite, which keeps the last.
Action animate(std::vector<std::string> files, float secondsPerFrame);

/// Draws the node and its children through the wave grid, which stays until `stopWaves`.
Action waves(int count, float amplitude, float seconds);
Action stopWaves();

Action delay(float seconds);
Action show();
Action hide();
Action place(Vec2 position);
Action call(std::function<void()> callback);

} // namespace engine
