/*
 * Adds an animal's layer to the mode, applies the overrides that the entrance holds, and then
 * starts the entry effect.
 */
#include "AnimalEntrance.h"

#include "Animals.h"
#include "Layout.h"
#include "SoundAction.h"

namespace pellowen {

void bringInAnimal(Layer& mode, std::string_view className, const AnimalEntrance& entrance)
{
    Layer* animal = mode.add(createAnimal(className), entrance.z);
    // The scale is used as given, while the position below is in design units.
    if (entrance.scale)
        animal->setScale(*entrance.scale);
    if (entrance.position)
        animal->setPosition(designPoint(*entrance.position));
    EntryEffects::EntryAction(animal, entrance.seconds, entrance.delay, entrance.effect);
}

Action entrySound(float after)
{
    // With `after` at 1, the sound starts at 1 s and is cut off at 1.5 s.
    return sequence(delay(after), SoundAction::create("entry effect.mp3", 0.5f));
}

} // namespace pellowen
