/*
 * Gives a layer the screen's size, which a colour layer then replaces with its own before drawing
 * its bounds as one untextured, tinted quad.
 */
#include "scene/Layer.h"

#include "render/Batch.h"
#include "scene/SceneManager.h"

namespace engine {

Layer::Layer()
{
    placeByCorner();
    setSize(sceneManager().screenSize());
}

ColorLayer::ColorLayer(Vec2 size, Color color, int opacity)
{
    setSize(size);
    setColor(color);
    setOpacity(opacity);
}

void ColorLayer::draw(Batch& batch, const Transform& toScreen) const
{
    batch.addQuad(nullptr, toScreen, bounds(), {}, premultiplied(color(), opacity()));
}

} // namespace engine
