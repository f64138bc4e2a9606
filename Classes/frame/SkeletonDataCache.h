// Skeleton data, read once a run for each atlas and shared by every skeleton that names that atlas.
#pragma once

#include "Prelude.h"
#include "skeleton/Skeleton.h"

namespace pellowen {

class SkeletonDataCache {
public:
    /// The atlas alone is the key: a later skeleton shows the JSON file and scale first loaded with it.
    /// Files that can't be read give an empty node.
    static Ref<Skeleton> createSkeleton(const std::string& json, const std::string& atlas, float scale = 1);

    /// The marks are stored but the data is not, so start-up clears them.
    static void forgetPreviousRun();
};

} // namespace pellowen
