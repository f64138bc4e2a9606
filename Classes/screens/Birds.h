// The birds of the play modes: some cross the sky, three sit in a tree.
#pragma once

#include "Prelude.h"

namespace pellowen {

struct Flight {
    Vec2 from;
    Vec2 to;
    float seconds;
    Vec2 againFrom;
};

/// The bird faces the way that it flies.
void addFlyingBird(Layer& screen, Flight flight, int z = 0);

class PerchedBirds {
public:
    struct Perches {
        Vec2 left;
        Vec2 middle;
        Vec2 right;
    };

    PerchedBirds() = default;
    PerchedBirds(Layer& screen, Perches perches, int z = 0);

    bool flying() const { return birdPerched_->busy(); }
    /// They fly off the top of the screen and are then back on those perches.
    void startle(Perches perches);

private:
    Node* birdPerched_ = nullptr;
    Node* birdSmall_ = nullptr;
    Node* birdPerchedMirrored_ = nullptr;
};

} // namespace pellowen
