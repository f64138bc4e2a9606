/*
 * Both functions share one std::mt19937, built on first use; until seeded, it repeats the same
 * default sequence.
 */
#include "platform/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& generator()
{
    static std::mt19937 instance;
    return instance;
}

} // namespace

void seedRandom(std::uint32_t seed)
{
    generator().seed(seed);
}

std::uint32_t random32()
{
    return static_cast<std::uint32_t>(generator()());
}

} // namespace engine
