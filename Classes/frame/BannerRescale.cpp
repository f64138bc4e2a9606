#include "BannerRescale.h"

#include "Globals.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace pellowen {

void requestRescale(const char* decimal)
{
    const long long read = decimal ? std::strtoll(decimal, nullptr, 10) : 0;
    const long long number = std::clamp<long long>(read, INT_MIN, INT_MAX);
    ScalePixels = static_cast<float>(number + 1);
    IsScaleWithAnimation = true;
    logDebug("%lld View Scale", number);
}

} // namespace pellowen
