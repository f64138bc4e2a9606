/*
 * Queues touches and back keys under a lock and hands them out later, in order, to the running
 * scene. Each touch is turned into screen coordinates and offered to the menus first; what they
 * don't take goes to the layers. A finger that went down on a menu item stays claimed by that menu
 * until it lifts or is cancelled.
 */
#include "scene/Input.h"

#include "scene/Menu.h"
#include "scene/SceneManager.h"

namespace engine {
namespace {

/// The nodes of one kind, parents first. Handlers may change the tree, so the list holds them.
template <class Kind>
void collect(Node& node, std::vector<Ref<Kind>>& found)
{
    // The node must be owned by a shared pointer, or shared_from_this throws.
    if (auto match = std::dynamic_pointer_cast<Kind>(node.shared_from_this()))
        found.push_back(std::move(match));
    for (const Ref<Node>& child : node.children())
        collect(*child, found);
}

template <class Kind>
std::vector<Ref<Kind>> allIn(Node& scene)
{
    std::vector<Ref<Kind>> found;
    collect(scene, found);
    return found;
}

void tellOfTouch(Layer& layer, TouchPhase phase, Vec2 point)
{
    if (!layer.touchEnabled())
        return;
    // A cancelled touch matches no case, so layers aren't told of it.
    if (phase == TouchPhase::began)
        layer.touchBegan(point);
    else if (phase == TouchPhase::moved)
        layer.touchMoved(point);
    else if (phase == TouchPhase::ended)
        layer.touchEnded(point);
}

} // namespace

void Input::queueTouch(TouchPhase phase, long finger, Vec2 pixel)
{
    const std::lock_guard lock(mutex_);
    queue_.emplace_back(Touch{phase, finger, pixel});
}

void Input::queueBackKey()
{
    const std::lock_guard lock(mutex_);
    queue_.emplace_back();
}

void Input::deliver(const SceneManager& scenes, Vec2 surfaceSize)
{
    std::vector<std::optional<Touch>> events;
    {
        const std::lock_guard lock(mutex_);
        // Swapping frees the lock before any handler runs, so a handler may queue events itself;
        // they wait for the next delivery.
        events.swap(queue_);
    }
    for (std::optional<Touch>& touch : events) {
        // Asked again for each event, since a handler may have changed the scenes. The remaining
        // events are then dropped along with the claims.
        if (!scenes.takesInput()) {
            claims_.clear();
            return;
        }
        Node& scene = *scenes.running();
        if (touch) {
            // On a surface of 1600 by 960 and a screen of 800 by 480, the pixel (400, 240) flips
            // to (400, 720) and scales to (200, 360).
            touch->point.y = surfaceSize.y - touch->point.y;
            touch->point *= scenes.screenSize() / surfaceSize;
            if (offerToMenus(*touch, scene))
                continue;
        }
        for (const Ref<Layer>& layer : allIn<Layer>(scene)) {
            if (touch)
                tellOfTouch(*layer, touch->phase, touch->point);
            else if (layer->backKeyEnabled())
                layer->backKeyPressed();
        }
    }
}

bool Input::offerToMenus(const Touch& touch, Node& scene)
{
    if (touch.phase == TouchPhase::began) {
        // A claim left by a touch whose end never arrived must not catch this new one.
        claims_.erase(touch.finger);
        for (const Ref<Menu>& menu : allIn<Menu>(scene)) {
            if (menu->itemAt(touch.point)) {
                claims_[touch.finger] = menu;
                return true;
            }
        }
        return false;
    }

    const auto claim = claims_.find(touch.finger);
    if (claim == claims_.end())
        return false;
    if (touch.phase == TouchPhase::moved)
        return true;
    const Ref<Menu> menu = claim->second.lock();
    claims_.erase(claim);
    if (menu && touch.phase == TouchPhase::ended) {
        // The item under the lifting finger acts, even if the finger went down on another one of
        // the same menu.
        if (MenuItem* item = menu->itemAt(touch.point))
            item->activate();
    }
    return true;
}

} // namespace engine
