/*
 * Turns the bytes of a PNG into RGBA pixels whose colours are already multiplied by alpha. Loading
 * reads an asset and hands its bytes to the decoder, which checks the size in the header before
 * the library unpacks anything, then premultiplies the result in place. A picture that can't be
 * decoded is reported under its name and gives no image.
 */
#include "render/Image.h"

#include "platform/Assets.h"

#include <stb_image.h>

#include <cstring>
#include <memory>
#include <utility>

namespace engine {
namespace {

constexpr std::uint32_t longestSide = 8192;

// The length must be a multiple of 4, since the walk ends only when it meets the end exactly.
void premultiply(std::vector<std::uint8_t>& pixels)
{
    // Most pixels of a cut-out are opaque or clear, and need no arithmetic.
    for (std::uint8_t *pixel = pixels.data(), *end = pixel + pixels.size(); pixel != end; pixel += 4) {
        const unsigned alpha = pixel[3];
        if (alpha == 0) {
            // A clear pixel loses its hidden colour, which premultiplied blending would otherwise
            // add to the picture behind.
            std::memset(pixel, 0, 4);
        } else if (alpha != 255) {
            // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where
            // plain division gives 1.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + 127) / 255);
        }
    }
}

/// The width and height that a PNG's header gives, if the bytes begin as a PNG does.
std::optional<std::pair<std::uint32_t, std::uint32_t>> sizeInHeader(std::string_view bytes)
{
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t chunkType = 12;
    constexpr std::size_t widthAt = 16;
    constexpr std::size_t heightAt = 20;
    if (bytes.size() < heightAt + 4 || !bytes.starts_with(signature) || bytes.substr(chunkType, 4) != "IHDR")
        return std::nullopt;
    const auto bigEndian = [&](std::size_t at) {
        std::uint32_t value = 0;
        // Without the cast, a byte above 127 could be negative and set all the higher bits. The
        // bytes 0, 0, 2, 128 give 640.
        for (std::size_t index = at; index < at + 4; ++index)
            value = value << 8 | static_cast<std::uint8_t>(bytes[index]);
        return value;
    };
    return std::pair(bigEndian(widthAt), bigEndian(heightAt));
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

    // The decoder refuses the largest pictures as if they were no PNG at all.
    const auto size = sizeInHeader(bytes);
    if (size && (size->first > longestSide || size->second > longestSide))
        return fail("the picture is too large: " + std::to_string(size->first) + " by " +
                    std::to_string(size->second) + " pixels, where the most is " +
                    std::to_string(longestSide) + " each way");
    Image image;
    int channels = 0;
    // The library reads other formats too, so the header check is what limits this to PNG.
    if (!size || !stbi_info_from_memory(data, length, &image.width, &image.height, &channels))
        return fail("not a PNG picture");

    // The 4 asks for RGBA whatever the file holds; channels gets the file's own count.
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
