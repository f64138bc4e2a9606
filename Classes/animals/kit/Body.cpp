#include "kit/Body.h"

namespace pellowen {
namespace {

Layer* arrange(Layer* group, Vec2 position, Vec2 anchor)
{
    group->setPosition(designPoint(position));
    group->setAnchor(anchor);
    return group;
}

} // namespace

Layer* addGroup(Node* parent, Vec2 position, GroupOptions options)
{
    Layer* group = parent->add(make<Layer>(), options.z);
    if (options.size)
        group->setSize(designPoint(*options.size));
    return arrange(group, position, options.anchor);
}

Layer* addBox(Node* parent, Vec2 size, Vec2 position, GroupOptions options)
{
    return arrange(parent->add(make<ColorLayer>(designPoint(size), black, 0), options.z), position,
                   options.anchor);
}

Sprite* addShadow(Node* parent, Vec2 position, ShadowOptions options)
{
    return addPart(parent, "sedow.png", position, {.z = options.z, .scale = Vec2(options.scale)});
}

std::string numbered(std::string pattern, int number)
{
    return pattern.replace(pattern.find("%d"), 2, std::to_string(number));
}

} // namespace pellowen
