/*
 * Shows cached textures as a single quad over the node's bounds, and keeps the current one when a
 * new file gives none.
 */
#include "scene/Sprite.h"

#include "render/Batch.h"
#include "render/Texture.h"
#include "render/TextureCache.h"

namespace engine {

std::string Sprite::file() const
{
    return texture_ ? texture_->name() : std::string();
}

void Sprite::showPicture(const std::string& file)
{
    if (auto texture = textureCache().get(file))
        texture_ = std::move(texture);
}

void Sprite::showWholePicture(const std::string& file)
{
    if (auto texture = textureCache().get(file)) {
        // The size must be read before the move empties the handle.
        setSize(texture->size());
        texture_ = std::move(texture);
    }
}

void Sprite::draw(Batch& batch, const Transform& toScreen) const
{
    if (!texture_)
        return;
    // Mirrored, u starts at 1 and runs by -1 to 0, so the quad itself stays in place.
    const Rect uv = mirrored_ ? Rect{{1, 0}, {-1, 1}} : Rect{{0, 0}, {1, 1}};
    batch.addQuad(texture_.get(), toScreen, bounds(), uv, premultiplied(color(), opacity()));
}

} // namespace engine
