/*
 * Keeps a fixed table that pairs the name of an animal class with a function that builds it, so a
 * caller can make an animal from a string alone. animalClasses hands out the whole table for
 * browsing, while createAnimal searches the same table and runs the function of the matching row.
 * Nothing is built until a row's function is called, and nothing here changes the table at run
 * time. A new animal needs two edits, its header among the includes and its row in the table.
 */
#include "Animals.h"

#include "Bat.h"
#include "Bear.h"
#include "Beaver.h"
#include "Bee.h"
#include "Bison.h"
#include "Brontosaurus.h"
#include "Bull.h"
#include "Camel.h"
#include "Canary.h"
#include "Cat.h"
#include "Caterpillar.h"
#include "Chameleon.h"
#include "Cow.h"
#include "Crow.h"
#include "Deer.h"
#include "Dog.h"
#include "Donkey.h"
#include "Dragon.h"
#include "DragonFly.h"
#include "Duck.h"
#include "Eagel.h"
#include "Elephant.h"
#include "Fish_New.h"
#include "Flamingo.h"
#include "Fox_Expression.h"
#include "Frog.h"
#include "Giraffe.h"
#include "Goat.h"
#include "Goose.h"
#include "Gorilla.h"
#include "GrassHopper.h"
#include "Hedgehog.h"
#include "Heron.h"
#include "Hippo_Animal.h"
#include "Horse.h"
#include "Jaguar.h"
#include "Jay.h"
#include "Kangaroo.h"
#include "Koala.h"
#include "Lemur.h"
#include "Leopard.h"
#include "Lion.h"
#include "Monkey.h"
#include "Newt.h"
#include "Numbat.h"
#include "Octopus.h"
#include "Orca.h"
#include "Ostrich.h"
#include "Owl.h"
#include "Panda.h"
#include "Parrot.h"
#include "Peacock.h"
#include "Pelican.h"
#include "Pig.h"
#include "Pigeon.h"
#include "Rabbit.h"
#include "Raccon.h"
#include "Rat.h"
#include "Rhino.h"
#include "Rooster.h"
#include "SeaHorse.h"
#include "Seagull.h"
#include "Seal.h"
#include "Sheep.h"
#include "Skunk.h"
#include "Snail.h"
#include "Snake.h"
#include "Squirrel.h"
#include "Swordfish.h"
#include "Taucan.h"
#include "Tiger.h"
#include "Turtle.h"
#include "Walrus.h"
#include "Wildebeest.h"
#include "Woodpeaker.h"
#include "Yaffle.h"
#include "Zebra.h"
#include "crocodile.h"
#include "platform/Quote.h"
#include "tarantula.h"
#include "weasel.h"

#include <algorithm>
#include <stdexcept>

namespace pellowen {
namespace {

// Gives the table one function type for all animals. Bat::create returns Ref<Bat> and Bear::create
// returns Ref<Bear>, and pointers to such functions don't convert to the Ref<Layer> (*)() that a
// row holds, so this wrapper calls the real one and converts its result on return.
template <class Animal>
Ref<Layer> create()
{
    return Animal::create();
}

// Constant-initialised, so the rows are ready before any start-up code could ask for them. Names
// repeat the class spelling exactly, including lower-case ones such as crocodile, and rows run
// alphabetically without regard to case, which puts crocodile between Cow and Crow. The search
// doesn't rely on that order, but callers of animalClasses see it.
constexpr AnimalClass classes[]{
    {"Bat", create<Bat>},
    {"Bear", create<Bear>},
    {"Beaver", create<Beaver>},
    {"Bee", create<Bee>},
    {"Bison", create<Bison>},
    {"Brontosaurus", create<Brontosaurus>},
    {"Bull", create<Bull>},
    {"Camel", create<Camel>},
    {"Canary", create<Canary>},
    {"Cat", create<Cat>},
    {"Caterpillar", create<Caterpillar>},
    {"Chameleon", create<Chameleon>},
    {"Cow", create<Cow>},
    {"crocodile", create<crocodile>},
    {"Crow", create<Crow>},
    {"Deer", create<Deer>},
    {"Dog", create<Dog>},
    {"Donkey", create<Donkey>},
    {"Dragon", create<Dragon>},
    {"DragonFly", create<DragonFly>},
    {"Duck", create<Duck>},
    {"Eagel", create<Eagel>},
    {"Elephant", create<Elephant>},
    {"Fish_New", create<Fish_New>},
    {"Flamingo", create<Flamingo>},
    {"Fox_Expression", create<Fox_Expression>},
    {"Frog", create<Frog>},
    {"Giraffe", create<Giraffe>},
    {"Goat", create<Goat>},
    {"Goose", create<Goose>},
    {"Gorilla", create<Gorilla>},
    {"GrassHopper", create<GrassHopper>},
    {"Hedgehog", create<Hedgehog>},
    {"Heron", create<Heron>},
    {"Hippo_Animal", create<Hippo_Animal>},
    {"Horse", create<Horse>},
    {"Jaguar", create<Jaguar>},
    {"Jay", create<Jay>},
    {"Kangaroo", create<Kangaroo>},
    {"Koala", create<Koala>},
    {"Lemur", create<Lemur>},
    {"Leopard", create<Leopard>},
    {"Lion", create<Lion>},
    {"Monkey", create<Monkey>},
    {"Newt", create<Newt>},
    {"Numbat", create<Numbat>},
    {"Octopus", create<Octopus>},
    {"Orca", create<Orca>},
    {"Ostrich", create<Ostrich>},
    {"Owl", create<Owl>},
    {"Panda", create<Panda>},
    {"Parrot", create<Parrot>},
    {"Peacock", create<Peacock>},
    {"Pelican", create<Pelican>},
    {"Pig", create<Pig>},
    {"Pigeon", create<Pigeon>},
    {"Rabbit", create<Rabbit>},
    {"Raccon", create<Raccon>},
    {"Rat", create<Rat>},
    {"Rhino", create<Rhino>},
    {"Rooster", create<Rooster>},
    {"Seagull", create<Seagull>},
    {"SeaHorse", create<SeaHorse>},
    {"Seal", create<Seal>},
    {"Sheep", create<Sheep>},
    {"Skunk", create<Skunk>},
    {"Snail", create<Snail>},
    {"Snake", create<Snake>},
    {"Squirrel", create<Squirrel>},
    {"Swordfish", create<Swordfish>},
    {"tarantula", create<tarantula>},
    {"Taucan", create<Taucan>},
    {"Tiger", create<Tiger>},
    {"Turtle", create<Turtle>},
    {"Walrus", create<Walrus>},
    {"weasel", create<weasel>},
    {"Wildebeest", create<Wildebeest>},
    {"Woodpeaker", create<Woodpeaker>},
    {"Yaffle", create<Yaffle>},
    {"Zebra", create<Zebra>},
};

} // namespace

// The span points straight at the table, which has static storage, so it stays valid for the whole
// run and copies no rows.
std::span<const AnimalClass> animalClasses()
{
    return classes;
}

// Compares names exactly: "Bat" finds its row, while "bat" matches none and throws.
Ref<Layer> createAnimal(std::string_view className)
{
    const auto* found = std::ranges::find(classes, className, &AnimalClass::name);
    // The end pointer refers to no row, so this test has to come before found is used.
    if (found == std::end(classes))
        throw std::runtime_error("there is no animal class " + quote(className));
    return found->create();
}

} // namespace pellowen
