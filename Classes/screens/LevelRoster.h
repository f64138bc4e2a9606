// The animal of each level of the level mode.
#pragma once

#include "Prelude.h"

#include <array>
#include <string_view>

namespace pellowen {

struct LevelRow {
    std::string_view animal;
    /// The number in the files of the cry and the spoken name.
    int soundNumber;
    /// Without these the animal's layer keeps what its own set-up gave it.
    std::optional<float> scale;
    std::optional<Vec2> offset;
};

inline constexpr int levelCount = 76;

/// Level 1 comes first.
extern const std::array<LevelRow, levelCount> levelRoster;

} // namespace pellowen
