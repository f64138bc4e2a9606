// A node of the scene tree: a transformed rectangle with children, actions and timers.
#pragma once

#include "motion/ActionList.h"
#include "motion/TimerList.h"
#include "render/Ripple.h"
#include "scene/Geometry.h"

#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Batch;

/// The counted handle. Parents own their children; plain pointers into the tree own nothing.
template <class T>
using Ref = std::shared_ptr<T>;

class Node : public std::enable_shared_from_this<Node> {
public:
    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    virtual ~Node();

    /// The set-up, which `make` runs once the node has its handle.
    virtual void init() {}

    /// Children draw by z, those below 0 behind this node; at equal z the later one is on top.
    template <class Child>
    Child* add(Ref<Child> child, int z = 0)
    {
        Child* added = child.get();
        adopt(std::move(child), z);
        return added;
    }
    void removeFromParent();
    Node* parent() const { return parent_; }
    /// In drawing order.
    const std::vector<Ref<Node>>& children() const { return children_; }
    int z() const { return z_; }
    void setZ(int z);
    /// The name of the node's class, without its namespace.
    std::string className() const;

    Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float x) { scale_.x = x; }
    void setScaleY(float y) { scale_.y = y; }
    /// Degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 skew() const { return skew_; }
    void setSkew(Vec2 degrees) { skew_ = degrees; }
    /// The pivot, in fractions of the size.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }

    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Opacity (0 to 255) and colour never pass to the children.
    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = opacity; }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// With a ripple, the node and its children are drawn through the wave grid.
    const std::optional<Ripple>& ripple() const { return ripple_; }
    void setRipple(std::optional<Ripple> ripple) { ripple_ = ripple; }

    Transform toParent() const;
    Transform toScreen() const;
    /// A point of the screen in this node's space. Under a scale of 0 it lies in no box.
    Vec2 toLocal(Vec2 screenPoint) const;
    /// The node's own extent in its own space, without its children.
    virtual Rect bounds() const { return {{}, size_}; }
    /// The bounding box in the parent's space. A hidden node keeps it.
    Rect box() const { return transformed(toParent(), bounds()); }

    /// The action waits until the node is in the running scene.
    ActionHandle run(Action action) { return actions_.add(*this, std::move(action)); }
    /// Stops this node's actions, then runs that one.
    void runAlone(Action action)
    {
        stopActions();
        run(std::move(action));
    }
    void stop(ActionHandle handle) { actions_.stop(handle); }
    void stopActions() { actions_.stopAll(); }
    int actionCount() const { return actions_.count(); }
    bool busy() const { return actionCount() > 0; }

    /// Timers run operations of this node's own class; see TimerList::add for one that is pending.
    template <class Self>
    void scheduleOnce(void (Self::*operation)(), float delay)
    {
        schedule(operation, {.firstDelay = delay, .repeats = 0});
    }
    /// Drops the operation's pending timer, if any, so that the delay counts from now.
    template <class Self>
    void reschedule(void (Self::*operation)(), float delay)
    {
        reschedule(operation, {.firstDelay = delay, .repeats = 0});
    }
    template <class Self>
    void reschedule(void (Self::*operation)(), TimerList::Plan plan)
    {
        unschedule(operation);
        schedule(operation, plan);
    }
    template <class Self>
    void scheduleEvery(void (Self::*operation)(), float interval)
    {
        schedule(operation, {.firstDelay = interval, .interval = interval});
    }
    template <class Self>
    void scheduleEveryFrame(void (Self::*operation)())
    {
        schedule(operation, {});
    }
    template <class Self>
    void schedule(void (Self::*operation)(), TimerList::Plan plan)
    {
        timers_.add(
            std::bit_cast<TimerList::Operation>(operation),
            [self = static_cast<Self*>(this), operation] { (self->*operation)(); }, plan);
    }
    template <class Self>
    void unschedule(void (Self::*operation)())
    {
        timers_.remove(std::bit_cast<TimerList::Operation>(operation));
    }
    void unscheduleAll() { timers_.clear(); }

    /// Adds this node and all below it to the batch.
    void drawTree(Batch& batch, const Transform& parentToScreen) const;

protected:
    /// A node's own life, such as a skeleton's or an emitter's: once a frame in the running scene.
    virtual void update(float /*seconds*/) {}
    virtual void draw(Batch& /*batch*/, const Transform& /*toScreen*/) const {}

    /// Makes the position that of the lower-left corner, leaving the anchor as the pivot only.
    void placeByCorner() { placedByCorner_ = true; }

private:
    friend class SceneManager;

    void adopt(Ref<Node> child, int z);

    Node* parent_ = nullptr;
    std::vector<Ref<Node>> children_;
    int z_ = 0;
    Vec2 position_{};
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    Vec2 skew_{};
    Vec2 anchor_{0.5f, 0.5f};
    Vec2 size_{};
    bool placedByCorner_ = false;
    bool visible_ = true;
    int opacity_ = 255;
    Color color_ = white;
    std::optional<Ripple> ripple_;
    ActionList actions_;
    TimerList timers_;
};

/// Constructs a node and runs its set-up.
template <std::derived_from<Node> Kind, class... Arguments>
Ref<Kind> make(Arguments&&... arguments)
{
    auto node = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
    static_cast<Node&>(*node).init();
    return node;
}

} // namespace engine
