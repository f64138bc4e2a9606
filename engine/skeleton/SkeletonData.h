// All that a skeleton's files hold, shared by the nodes that show it.
#pragma once

#include "skeleton/Animation.h"

#include <memory>
#include <string_view>

namespace engine {

struct Atlas;
class Texture;

struct SkeletonData {
    /// Leaves the file's name and the pages empty. Throws std::runtime_error with the reason.
    static SkeletonData parse(std::string_view json, const Atlas& atlas, float scale);

    Rig rig;
    std::map<std::string, Animation> animations;
    std::string file;
    std::vector<std::shared_ptr<Texture>> pages;
};

/// Null, after one report, when a file is missing or damaged. The scale multiplies every length.
std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale);

} // namespace engine
