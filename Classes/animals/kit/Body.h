// What a body is built from beside its pictures (`addPart`): groups, boxes and the shadow.
#pragma once

#include "Layout.h"

namespace pellowen {

struct GroupOptions {
    int z = 0;
    /// The pivot only: a group is placed by its lower-left corner.
    Vec2 anchor{0.5f, 0.5f};
    /// Of a plain group that isn't to have the screen's size.
    std::optional<Vec2> size;
};

/// A plain layer.
Layer* addGroup(Node* parent, Vec2 position = {}, GroupOptions options = {});
/// An invisible colour layer: a group, a pivot and a hit box.
Layer* addBox(Node* parent, Vec2 size, Vec2 position = {}, GroupOptions options = {});

struct ShadowOptions {
    int z = 0;
    float scale = 1;
};

Sprite* addShadow(Node* parent, Vec2 position, ShadowOptions options = {});

/// The pattern with its "%d" replaced by the number.
std::string numbered(std::string pattern, int number);

} // namespace pellowen
