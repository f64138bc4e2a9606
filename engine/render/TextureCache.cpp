#include "render/TextureCache.h"

#include "render/Texture.h"

namespace engine {

std::shared_ptr<Texture> TextureCache::get(const std::string& file)
{
    const auto [entry, isNew] = textures_.try_emplace(file);
    if (isNew)
        entry->second = Texture::create(file, [file] { return Image::load(file); });
    return entry->second;
}

} // namespace engine
