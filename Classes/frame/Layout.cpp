/*
 * Derives the design factors from `My_ScreenSize` and uses them to place and scale sprites. Both
 * ways of adding a sprite end in `attach`, which asks `factorsUnder` whether the parent is a
 * layer.
 */
#include "Layout.h"

#include "Globals.h"

namespace pellowen {
namespace {

/// A sprite's children already scale with it, so only a layer's take the design factors.
Vec2 factorsUnder(const Node* parent)
{
    return dynamic_cast<const Layer*>(parent) ? designScale() : Vec2{1, 1};
}

Sprite* attach(Ref<Sprite> sprite, Node* parent, Vec2 position, int z, Vec2 anchor)
{
    sprite->setAnchor(anchor);
    sprite->setPosition(position);
    sprite->setScale(factorsUnder(parent));
    return parent->add(std::move(sprite), z);
}

} // namespace

float POSX()
{
    // The shorter side is measured against 768, the other against 1024. A screen of 2048 by 1536
    // gives 2048 / 1024 = 2, and upright, 1536 by 2048, it gives 1536 / 768 = 2. A square counts
    // as 1024 both ways.
    return My_ScreenSize.x / (My_ScreenSize.x < My_ScreenSize.y ? 768.0f : 1024.0f);
}

float POSY()
{
    return My_ScreenSize.y / (My_ScreenSize.x > My_ScreenSize.y ? 768.0f : 1024.0f);
}

float POSMEAN()
{
    return (POSX() + POSY()) / 2;
}

Vec2 designScale()
{
    return {POSX(), POSY()};
}

Vec2 designPoint(Vec2 point)
{
    return point * designScale();
}

Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z, Vec2 anchor)
{
    auto sprite = make<Sprite>(file);
    return sprite->blank() ? nullptr : attach(std::move(sprite), parent, position, z, anchor);
}

Sprite* addPart(Node* parent, const std::string& file, Vec2 position, PartOptions options)
{
    // `createSprite` takes the position as given, so the design factors must go in here, and just
    // once.
    position *= factorsUnder(parent);
    Sprite* part = createSprite(parent, file, position, options.z, options.anchor);
    if (!part)
        part = attach(make<Sprite>(), parent, position, options.z, options.anchor);
    // Multiplied, not set, or the design factors from `attach` would be lost.
    part->setScale(part->scale() * options.scale);
    part->setVisible(!options.hidden);
    return part;
}

} // namespace pellowen
