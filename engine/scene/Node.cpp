/*
 * Builds the scene tree, derives each node's transform from its fields and walks the tree to draw
 * it. A parent's list holds the owning handles, while a child's link back is a plain pointer, so
 * both ends must change together. Adding and re-ordering both go through adopt, which keeps
 * children_ sorted by z. drawTree relies on that order and passes each node's transform down,
 * while toScreen climbs to the root on each call.
 */
#include "scene/Node.h"

#include "render/Batch.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <utility>

namespace engine {

Node::~Node()
{
    // A child may be held elsewhere and outlive this node.
    for (const Ref<Node>& child : children_)
        child->parent_ = nullptr;
}

void Node::adopt(Ref<Node> child, int z)
{
    // Leaving the old parent comes first, since the search below must not meet the child under its
    // new z.
    child->removeFromParent();
    child->parent_ = this;
    child->z_ = z;
    // The upper bound puts the child after those of equal z, so it draws on top of them.
    const auto above = std::ranges::upper_bound(children_, z, {}, &Node::z);
    children_.insert(above, std::move(child));
}

void Node::removeFromParent()
{
    if (!parent_)
        return;
    // The parent's handle may be the last one, so this one keeps the node alive until the erasing
    // is done.
    const Ref<Node> self = shared_from_this();
    std::erase(std::exchange(parent_, nullptr)->children_, self);
}

void Node::setZ(int z)
{
    if (parent_)
        parent_->adopt(shared_from_this(), z);
    else
        z_ = z;
}

std::string Node::className() const
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string_view name = demangled.get();
    // For engine::Sprite the last colon is at 7, which leaves Sprite. Without a colon, npos + 1
    // wraps to 0 and keeps the whole name.
    return std::string(name.substr(name.rfind(':') + 1));
}

Transform Node::toParent() const
{
    Vec2 across{scale_.x, 0};
    Vec2 up{0, scale_.y};
    if (rotation_ != 0) {
        const float sine = std::sin(glm::radians(rotation_));
        const float cosine = std::cos(glm::radians(rotation_));
        across = Vec2{cosine, -sine} * scale_.x;
        up = Vec2{sine, cosine} * scale_.y;
    }
    if (skew_ != Vec2{}) {
        const Vec2 slant = glm::tan(glm::radians(skew_));
        // Both axes slant by the unskewed other one, so across may change only after up has used
        // it.
        const Vec2 skewedAcross = across + up * slant.y;
        up += across * slant.x;
        across = skewedAcross;
    }
    const Vec2 pivot = anchor_ * size_;
    // The shift keeps the pivot fixed under rotation, scale and skew. For size 100 by 50 and
    // anchor 0.5, an unturned node shifts by (-50, -25), or by 0 when placed by its corner.
    const Vec2 shift = (placedByCorner_ ? pivot : Vec2{}) - across * pivot.x - up * pivot.y;
    return {{across, 0}, {up, 0}, {position_ + shift, 1}};
}

Transform Node::toScreen() const
{
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Vec2 Node::toLocal(Vec2 screenPoint) const
{
    const Transform transform = toScreen();
    if (glm::determinant(transform) == 0)
        return Vec2{std::numeric_limits<float>::infinity()};
    return transformed(glm::inverse(transform), screenPoint);
}

void Node::drawTree(Batch& batch, const Transform& parentToScreen) const
{
    if (!visible_)
        return;
    const Transform toScreen = parentToScreen * toParent();
    // Only the outermost ripple opens the grid; a rippling node inside it draws into the one
    // already open.
    const bool waving = ripple_ && !batch.rippling();
    if (waving)
        batch.beginRipple();

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->drawTree(batch, toScreen);
    if (opacity_ > 0)
        draw(batch, toScreen);
    for (; child != children_.end(); ++child)
        (*child)->drawTree(batch, toScreen);

    if (waving)
        batch.endRipple(*ripple_);
}

} // namespace engine
