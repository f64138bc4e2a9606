/*
 * Puts the hand and the ring at the layer's origin, the hand at half the ring's scale.
 */
#include "HintAnimation.h"

#include "Layout.h"

namespace pellowen {

void HintAnimation::init()
{
    setTouchEnabled(true);

    Sprite* hand = addPart(this, "Quorvel Hand.png", {0, 0});
    // This replaces the scale for each axis that `addPart` gave with one mean factor, so the
    // picture keeps its proportions.
    hand->setScale(POSMEAN() / 2);
    hand->setOpacity(0);

    Sprite* ring = addPart(this, "Round_Indication.png", {0, 0});
    ring->setScale(POSMEAN());
    ring->setOpacity(0);
}

} // namespace pellowen
