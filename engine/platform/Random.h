// The one random source, so that a seed repeats a whole run.
#pragma once

#include <cstdint>

namespace engine {

void seedRandom(std::uint32_t seed);
std::uint32_t random32();

} // namespace engine
