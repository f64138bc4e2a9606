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

/// Throws std::runtime_error when there is no class of that name.
Ref<Layer> createAnimal(std::string_view className);

} // namespace pellowen
