/*
 * Looks for a picture among the held ones, then among those still alive elsewhere, and loads it
 * only when both fail; a failed load is held as null until the cache is cleared.
 */
#include "render/TextureCache.h"

#include "render/Texture.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& file)
{
    const auto [entry, isNew] = held_.try_emplace(file);
    std::shared_ptr<Texture>& texture = entry->second;
    if (isNew) {
        texture = alive_[file].lock();
        if (!texture)
            alive_[file] = texture = Texture::create(file, [file] { return Image::load(file); });
    }
    return texture;
}

} // namespace engine
