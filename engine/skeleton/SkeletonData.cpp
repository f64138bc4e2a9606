#include "skeleton/SkeletonData.h"

#include "platform/Log.h"
#include "platform/ParseAsset.h"
#include "render/Texture.h"
#include "skeleton/AnimationReader.h"

namespace engine {

SkeletonData SkeletonData::parse(std::string_view json, const Atlas& atlas, float scale)
{
    const Json file = Json::parse(json);
    const RigReader reader(file, atlas, scale);
    SkeletonData data{reader.rig()};
    for (const auto& [name, animation] : file["animations"].members())
        data.animations[name] = readAnimation(animation, name, reader, scale);
    return data;
}

std::shared_ptr<const SkeletonData> loadSkeleton(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale)
{
    std::optional<Atlas> atlas = parseAsset(atlasFile, Atlas::parse);
    if (!atlas) {
        logDebug("Error reading atlas file.");
        return nullptr;
    }

    std::vector<std::shared_ptr<Texture>> pages;
    for (Atlas::Page& page : atlas->pages) {
        pages.push_back(Texture::create(page.file, [file = page.file] { return Image::load(file); }));
        if (!pages.back())
            return nullptr;
        if (page.size.x <= 0 || page.size.y <= 0)
            page.size = pages.back()->size();
    }

    std::optional<SkeletonData> data =
        parseAsset(jsonFile, [&](std::string_view json) { return SkeletonData::parse(json, *atlas, scale); });
    if (!data) {
        logDebug("Error reading skeleton data file.");
        return nullptr;
    }
    data->file = jsonFile;
    data->pages = std::move(pages);
    return std::make_shared<const SkeletonData>(std::move(*data));
}

} // namespace engine
