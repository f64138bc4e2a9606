// A font that is installed on the machine, with the others as stand-ins for what it lacks.
#pragma once

#include "render/Image.h"
#include "scene/Geometry.h"

namespace engine {

struct SystemFont {
    std::string family;
    /// In pixels.
    float size = 0;

    /// The extent of one line of UTF-8. The first call in the process reads the machine's list of fonts.
    Vec2 measure(std::string_view text) const;
    /// The line in white, centred, with a margin for letters that overhang. Empty when the line has no
    /// extent.
    std::optional<Image> render(std::string_view text) const;
};

} // namespace engine
