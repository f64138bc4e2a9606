// Pixels in memory: RGBA with premultiplied alpha, top row first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// Decodes a PNG. Damaged bytes are reported under that asset name.
    static std::optional<Image> decode(std::string_view bytes, const std::string& name);
    /// Reads and decodes an asset.
    static std::optional<Image> load(const std::string& name);
};

} // namespace engine
