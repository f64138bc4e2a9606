/*
 * Takes a screen point into the menu's own space and returns the first enabled, visible child item
 * whose box contains it.
 */
#include "scene/Menu.h"

namespace engine {

MenuItem* Menu::itemAt(Vec2 touch) const
{
    if (!enabled_ || !visible())
        return nullptr;
    const Vec2 point = toLocal(touch);
    for (const Ref<Node>& child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->enabled() && item->visible() && item->box().contains(point))
            return item;
    }
    return nullptr;
}

} // namespace engine
