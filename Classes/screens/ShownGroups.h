// The random mode's memory of its groups, so that none comes again before all were shown.
#pragma once

#include <span>

namespace pellowen {

struct ShownGroups {
    int groupCount;
    /// Indexed by the group's number, from 1.
    std::span<int> marks;
    int& markCount;

    /// A random group without a mark. When all have one, the marks are cleared first.
    int choose() const;
    void mark(int group) const;
};

/// Whether the latest tap of a next arrow was a fourth one, which switches between the zoo and the farm.
bool timeToSwitchHalves();

} // namespace pellowen
