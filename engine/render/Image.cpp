#include "render/Image.h"

#include "platform/Assets.h"

#include <stb_image.h>

#include <cstring>
#include <memory>

namespace engine {
namespace {

constexpr int longestSide = 8192;

void premultiply(std::vector<std::uint8_t>& pixels)
{
    // Most pixels of a cut-out are opaque or clear, and need no arithmetic.
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 0) {
            std::memset(pixel, 0, 4);
        } else if (alpha != 255) {
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes, const std::string& name)
{
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = static_cast<int>(bytes.size());
    const auto fail = [&](const std::string& reason) {
        reportBadAsset(name, reason);
        return std::nullopt;
    };

    Image image;
    int channels = 0;
    if (!bytes.starts_with("\x89PNG") ||
        !stbi_info_from_memory(data, length, &image.width, &image.height, &channels))
        return fail("not a PNG picture");
    if (image.width > longestSide || image.height > longestSide)
        return fail("the picture is too large");

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(data, length, &image.width, &image.height, &channels, 4), &stbi_image_free);
    if (!decoded)
        return fail("the picture is damaged or cut short");
    image.pixels.assign(decoded.get(), decoded.get() + std::ptrdiff_t{4} * image.width * image.height);
    premultiply(image.pixels);
    return image;
}

std::optional<Image> Image::load(const std::string& name)
{
    const auto bytes = readAsset(name);
    return bytes ? decode(*bytes, name) : std::nullopt;
}

} // namespace engine
