/*
 * Loads an atlas, the pictures of its pages and a skeleton's JSON into one constant object that
 * nodes can share. The order matters: the pages give the atlas their true sizes, and only then
 * does the JSON look up its regions there. A step that fails ends the load with null, and the
 * pages loaded so far are let go.
 */
#include "skeleton/SkeletonData.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/ParseAsset.h"
#include "platform/Quote.h"
#include "render/Texture.h"
#include "skeleton/AnimationReader.h"

namespace engine {

SkeletonData SkeletonData::parse(std::string_view json, const Atlas& atlas, float scale)
{
    const Json file = Json::parse(json);
    const RigReader reader(file, atlas, scale);
    // The rig is copied out, and the reader stays to look up the names that the animations use.
    SkeletonData data{reader.rig()};
    for (const auto& [name, animation] : file["animations"].members())
        data.animations[name] = readAnimation(animation, name, reader, scale);
    return data;
}

namespace {

std::string sizeText(Vec2 size)
{
    // The cast drops the decimals that std::to_string gives a float: 1024 by 512, not 1024.000000
    // by 512.000000.
    return std::to_string(static_cast<long long>(size.x)) + " by " +
           std::to_string(static_cast<long long>(size.y));
}

/// A region that the skeleton names and the atlas lacks is reported as the atlas's fault.
std::optional<SkeletonData> readData(const std::string& jsonFile, const std::string& atlasFile,
                                     const Atlas& atlas, float scale)
{
    if (const std::optional<std::string> json = readAsset(jsonFile)) {
        try {
            return SkeletonData::parse(*json, atlas, scale);
        } catch (const Atlas::MissingRegion& error) {
            // This handler stands first because the next one lays the blame on the JSON file.
            reportBadAsset(atlasFile, error.what() + (", which " + quote(jsonFile) + " names"));
            logDebug("Error reading atlas file.");
            return std::nullopt;
        } catch (const std::runtime_error& error) {
            // Goes on to the log line below, and so ends like a file that can't be read.
            reportBadAsset(jsonFile, error.what());
        }
    }
    logDebug("Error reading skeleton data file.");
    return std::nullopt;
}

} // namespace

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
        // The loader holds its own copy of the file name, since the atlas lasts no longer than
        // this call.
        pages.push_back(Texture::create(page.file, [file = page.file] { return Image::load(file); }));
        if (!pages.back())
            return nullptr;
        // A region's place is taken as a fraction of the picture itself, whatever size the atlas gives it. A
        // picture redrawn at another size scrambles the skeleton all the same, and the line says why.
        const Vec2 picture = pages.back()->size();
        // A size left at its default isn't compared. A page given as 1024 by 1024 with a picture
        // of 512 by 512 is reported, yet the load goes on with 512 by 512.
        if (page.size != Vec2() && page.size != picture)
            reportAssetFlaw(atlasFile, "the page " + quote(page.file) + " is " + sizeText(picture) +
                                           " but the atlas gives " + sizeText(page.size) +
                                           ", and its regions are placed on the picture as it is");
        page.size = picture;
    }
    // Has to wait until each page has the size of its picture, and to come before the JSON asks
    // for regions.
    atlas->setAsideStrayRegions();

    std::optional<SkeletonData> data = readData(jsonFile, atlasFile, *atlas, scale);
    if (!data)
        return nullptr;
    data->file = jsonFile;
    data->pages = std::move(pages);
    return std::make_shared<const SkeletonData>(std::move(*data));
}

} // namespace engine
