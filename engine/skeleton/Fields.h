// The values that recur throughout a skeleton file. Bad ones throw std::runtime_error.
#pragma once

#include "platform/Quote.h"
#include "skeleton/Json.h"
#include "skeleton/Rig.h"

#include <stdexcept>

namespace engine {

/// Lengths are multiplied by the scale.
Placement readPlacement(const Json& owner, float scale);
/// The owner's "color": RRGGBBAA in hexadecimal, white if there is none.
Tint readTint(const Json& owner);
/// The number as an index into that many things.
std::size_t checkedIndex(float number, std::size_t count, const char* what);

template <class Value>
const Value& named(const std::map<std::string, Value>& values, const std::string& name, const char* what)
{
    const auto found = values.find(name);
    if (found == values.end())
        throw std::runtime_error(std::string("unknown ") + what + ' ' + quote(name));
    return found->second;
}

} // namespace engine
