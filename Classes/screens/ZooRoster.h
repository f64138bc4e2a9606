// The groups of three animals that the zoo shows.
#pragma once

#include "EntryEffects.h"

#include <array>
#include <string_view>

namespace pellowen {

struct ZooRow {
    std::string_view animal;
    float scale;
    Vec2 position;
    ActionEffects entry;
    float entryDelay;
    bool mirrored = false;
};

using ZooGroup = std::array<ZooRow, 3>;

/// Group 1 comes first.
extern const std::array<ZooGroup, 27> zooRoster;

} // namespace pellowen
