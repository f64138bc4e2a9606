// The groups of four animals that the farm shows.
#pragma once

#include "EntryEffects.h"

#include <array>
#include <string_view>

namespace pellowen {

struct FarmRow {
    std::string_view animal;
    float scale;
    Vec2 position;
    int z;
    ActionEffects entry;
};

using FarmGroup = std::array<FarmRow, 4>;

/// Group 1 comes first.
extern const std::array<FarmGroup, 20> farmRoster;

} // namespace pellowen
