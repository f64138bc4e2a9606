/*
 * Converts JSON fields into placements, colours and indices, with defaults for missing fields and
 * exceptions for bad ones.
 */
#include "skeleton/Fields.h"

#include <charconv>

namespace engine {

Placement readPlacement(const Json& owner, float scale)
{
    return {.position = Vec2(owner["x"].number(), owner["y"].number()) * scale,
            .rotation = owner["rotation"].number(),
            .scale = {owner["scaleX"].number(1), owner["scaleY"].number(1)}};
}

Tint readTint(const Json& owner)
{
    const std::string digits = owner["color"].text("ffffffff");
    const char* end = digits.data() + digits.size();
    std::uint32_t rgba = 0;
    // The pointer test catches a stray character that stops the parse early. "ff8000ff" gives
    // about (1, 0.5, 0, 1).
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        throw std::runtime_error("a colour is not eight hexadecimal digits");
    return Tint(rgba >> 24, (rgba >> 16) & 255, (rgba >> 8) & 255, rgba & 255) / 255.0f;
}

std::size_t checkedIndex(float number, std::size_t count, const char* what)
{
    // The sign is tested first, since casting -1 to an unsigned type is undefined. A fraction is
    // cut off, 2.9 to 2.
    if (number < 0 || static_cast<std::size_t>(number) >= count)
        throw std::runtime_error(std::string(what) + " is out of range");
    return static_cast<std::size_t>(number);
}

} // namespace engine
