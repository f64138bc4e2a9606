/*
 * Measures on the first call of bounds and makes the texture on the first visible draw, then keeps
 * both.
 */
#include "scene/SystemLabel.h"

#include "render/Batch.h"
#include "render/Texture.h"

namespace engine {
namespace {

Rect aroundOrigin(Vec2 size)
{
    return {-size / 2.0f, size};
}

} // namespace

Rect SystemLabel::bounds() const
{
    if (!extent_)
        extent_ = font_.measure(text());
    return aroundOrigin(*extent_);
}

void SystemLabel::draw(Batch& batch, const Transform& toScreen) const
{
    if (opacity() == 0)
        return;
    // The optional tells a texture not yet asked for from a null one, which is not asked for
    // again. The call-back holds copies, so it doesn't need the label.
    if (!texture_)
        texture_ = Texture::create(text(), [font = font_, text = text()] { return font.render(text); });
    if (Texture* texture = texture_->get())
        batch.addQuad(texture, toScreen, aroundOrigin(texture->size()), {{0, 0}, {1, 1}},
                      premultiplied(color(), opacity()));
}

} // namespace engine
