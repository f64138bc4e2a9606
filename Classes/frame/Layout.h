// From the 1024 by 768 design space to node coordinates, and sprites placed by that rule.
#pragma once

#include "Prelude.h"

namespace pellowen {

/// The design factors across and up, and their mean. All are 1 from start-up on.
float POSX();
float POSY();
float POSMEAN();
/// (POSX, POSY).
Vec2 designScale();
Vec2 designPoint(Vec2 point);

/// Adds a sprite at the position as given; under a layer it takes the design scale.
/// Adds nothing and returns null when the picture can't be loaded.
Sprite* createSprite(Node* parent, const std::string& file, Vec2 position, int z = 0,
                     Vec2 anchor = {0.5f, 0.5f});

struct PartOptions {
    int z = 0;
    Vec2 anchor{0.5f, 0.5f};
    /// On top of the scale that `createSprite` gives.
    Vec2 scale{1, 1};
    bool hidden = false;
};

/// The position is in design units under a layer, and in the parent's pixels under a sprite.
/// Never null: a blank sprite stands in for a picture that can't be loaded.
Sprite* addPart(Node* parent, const std::string& file, Vec2 position, PartOptions options = {});

} // namespace pellowen
