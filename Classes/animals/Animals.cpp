#include "Animals.h"

#include "AnimalIncludes.inc"

#include <algorithm>

namespace pellowen {
namespace {

template <class Animal>
Ref<Layer> createAnimal()
{
    return Animal::create();
}

const std::vector<AnimalClass> classes{
#include "AnimalRows.inc"
};

} // namespace

std::span<const AnimalClass> animalClasses()
{
    return classes;
}

const AnimalClass* findAnimalClass(std::string_view name)
{
    const auto found = std::ranges::find(classes, name, &AnimalClass::name);
    return found == classes.end() ? nullptr : &*found;
}

} // namespace pellowen
