// The list of all animal classes.
#pragma once

#include "Prelude.h"

#include <span>
#include <string_view>

namespace pellowen {

struct AnimalClass {
    std::string_view name;
    Ref<Layer> (*create)();
};

std::span<const AnimalClass> animalClasses();

/// Null when there is no class of that name.
const AnimalClass* findAnimalClass(std::string_view name);

} // namespace pellowen
