// Reads the animations of a skeleton file.
#pragma once

#include "skeleton/Animation.h"
#include "skeleton/RigReader.h"

namespace engine {

/// Throws std::runtime_error with the reason.
Animation readAnimation(const Json& json, const std::string& name, const RigReader& rig, float scale);

} // namespace engine
