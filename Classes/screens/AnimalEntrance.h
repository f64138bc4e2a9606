// How a play mode brings in an animal of its roster.
#pragma once

#include "EntryEffects.h"

#include <string_view>

namespace pellowen {

struct AnimalEntrance {
    /// Without these the animal's layer keeps what its own set-up gave it.
    std::optional<Vec2> scale;
    std::optional<Vec2> position;
    int z = 0;
    ActionEffects effect;
    float seconds;
    float delay = 0;
};

void bringInAnimal(Layer& mode, std::string_view className, const AnimalEntrance& entrance);

/// The whoosh that goes with an entrance, after that many seconds.
Action entrySound(float after);

} // namespace pellowen
