#include "SkeletonDataCache.h"

#include "platform/Settings.h"
#include "skeleton/SkeletonData.h"

#include <algorithm>
#include <array>

namespace pellowen {
namespace {

constexpr int firstSlot = 1;
constexpr int lastSlot = 199;
/// The load record holds the atlas names under the decimal keys from this one up.
constexpr int firstRecord = 1000;

struct Slot {
    std::string atlas;
    std::shared_ptr<const SkeletonData> data;
};

/// Never destroyed: at exit there may be no GL context to free the textures in.
auto& mydata = *new std::array<Slot, lastSlot + 1>;

Slot* slotAt(int index)
{
    return index >= firstSlot && index <= lastSlot ? &mydata[index] : nullptr;
}

void restartNumbering(bool cacheIsSetUp)
{
    settings().storeInt("SpineIndex", firstSlot);
    settings().storeBool("IsAppOpenFirsTime_Spine", cacheIsSetUp);
    settings().storeInt("SpineResetData", firstRecord);
}

void setUpOnce()
{
    if (settings().getBool("IsAppOpenFirsTime_Spine"))
        return;
    mydata.fill({});
    restartNumbering(true);
}

std::shared_ptr<const SkeletonData> lookUp(const std::string& atlas)
{
    if (!settings().getBool("SpineDataFlag_" + atlas))
        return nullptr;
    // A run that was killed in `record` leaves a flag that start-up doesn't know of.
    const Slot* slot = slotAt(settings().getInt("SpineDataIndexNumber_" + atlas));
    return slot && slot->atlas == atlas ? slot->data : nullptr;
}

void record(const std::string& atlas, std::shared_ptr<const SkeletonData> data)
{
    const int index = settings().getInt("SpineIndex");
    Slot* slot = slotAt(index);
    if (!slot)
        return;
    *slot = {atlas, std::move(data)};
    settings().storeBool("SpineDataFlag_" + atlas, true);
    settings().storeInt("SpineDataIndexNumber_" + atlas, index);
    settings().storeInt("SpineIndex", index + 1);

    const int key = settings().getInt("SpineResetData");
    settings().storeString(std::to_string(key), atlas);
    settings().storeInt("SpineResetData", key + 1);
}

} // namespace

Ref<Skeleton> SkeletonDataCache::createSkeleton(const std::string& json, const std::string& atlas,
                                                float scale)
{
    setUpOnce();
    auto data = lookUp(atlas);
    if (data) {
        logDebug("%s Created From Cache Animations ", atlas.c_str());
    } else if ((data = loadSkeleton(json, atlas, scale))) {
        logDebug("%s Created From File ", atlas.c_str());
        record(atlas, data);
    }
    return make<Skeleton>(std::move(data));
}

void SkeletonDataCache::forgetPreviousRun()
{
    // No run records more than the cache holds, whatever a damaged store says.
    const int lastKey = std::min(settings().getInt("SpineResetData"), firstRecord + lastSlot);
    for (int key = firstRecord; key <= lastKey; ++key) {
        const std::string atlas = settings().getString(std::to_string(key));
        logDebug("%s", atlas.c_str());
        settings().storeBool("SpineDataFlag_" + atlas, false);
    }
    restartNumbering(false);
}

} // namespace pellowen
