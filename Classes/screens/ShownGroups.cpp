/*
 * Draws random numbers until it hits a group without a mark; marks and count belong to the caller,
 * so even the const methods change them.
 */
#include "ShownGroups.h"

#include "Globals.h"
#include "Prelude.h"

#include <algorithm>

namespace pellowen {

int ShownGroups::choose() const
{
    if (markCount >= groupCount) {
        std::ranges::fill(marks, 0);
        markCount = 0;
    }
    int group;
    // Ends only because the reset above guarantees a free group.
    do
        group = static_cast<int>(random32() % groupCount) + 1;
    while (marks[group] != 0);
    return group;
}

void ShownGroups::mark(int group) const
{
    marks[group] = 1;
    ++markCount;
}

bool timeToSwitchHalves()
{
    return cntTapNext % 4 == 0;
}

} // namespace pellowen
