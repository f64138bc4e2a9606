/*
 * Lays out a line of UTF-8 once per call, then reports its extent or stamps its glyphs into an
 * image. Faces come from the shared Typefaces and carry their size as state, so layOut sets it
 * anew for each character. render loads the glyphs again at the size that layOut left behind.
 */
#include "scene/SystemFont.h"

#include "scene/Typefaces.h"
#include "scene/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// FreeType measures in 64ths of a pixel.
constexpr long subpixels = 64;
// Outlines only: an embedded bitmap may pack several pixels into a byte, while stamp reads one
// byte per pixel.
constexpr FT_Int32 loadFlags = FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT;

struct PlacedGlyph {
    FT_Face face;
    FT_UInt index;
    int x;
};

struct Line {
    std::vector<PlacedGlyph> glyphs;
    int width = 0;
    int ascent = 0;
    int descent = 0;
};

// Adding half a pixel before dividing rounds to the nearest: 95 gives 1 and 96 gives 2.
int wholePixels(FT_Pos distance)
{
    return static_cast<int>((distance + subpixels / 2) / subpixels);
}

Line layOut(const SystemFont& font, std::string_view text)
{
    Line line;
    FT_Pos pen = 0;
    for (const char32_t character : decodeUtf8(text)) {
        FT_Face face = Typefaces::shared().faceFor(font.family, character);
        // FreeType takes the width of 0 as equal to the height, and the resolution of 0 as 72 dpi,
        // where a point is a pixel. A character whose face can't be had or sized is left out.
        if (!face || FT_Set_Char_Size(face, 0, std::lround(font.size * subpixels), 0, 0) != 0)
            continue;
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (FT_Load_Glyph(face, index, loadFlags) != 0)
            continue;
        FT_Vector kerning{};
        // Glyph indices mean something only within their own face, so there is no kerning across a
        // change of face.
        if (!line.glyphs.empty() && line.glyphs.back().face == face)
            FT_Get_Kerning(face, line.glyphs.back().index, index, FT_KERNING_DEFAULT, &kerning);
        pen += kerning.x;
        // Only the stored place is rounded; the pen keeps its fraction, so that errors don't add
        // up along the line.
        line.glyphs.push_back({face, index, wholePixels(pen)});
        pen += face->glyph->advance.x;
        line.ascent = std::max(line.ascent, wholePixels(face->size->metrics.ascender));
        line.descent = std::max(line.descent, wholePixels(-face->size->metrics.descender));
    }
    line.width = wholePixels(pen);
    return line;
}

void stamp(Image& image, const FT_Bitmap& bitmap, int left, int top)
{
    const int right = std::min(image.width, left + static_cast<int>(bitmap.width));
    const int bottom = std::min(image.height, top + static_cast<int>(bitmap.rows));
    for (int y = std::max(top, 0); y < bottom; ++y) {
        for (int x = std::max(left, 0); x < right; ++x) {
            const std::uint8_t coverage = bitmap.buffer[(y - top) * bitmap.pitch + x - left];
            std::uint8_t* pixel = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            // The maximum keeps what an overlapping neighbour has already drawn. Four equal
            // channels make premultiplied white.
            std::fill_n(pixel, 4, std::max(*pixel, coverage));
        }
    }
}

} // namespace

Vec2 SystemFont::measure(std::string_view text) const
{
    const Line line = layOut(*this, text);
    return {line.width, line.ascent + line.descent};
}

std::optional<Image> SystemFont::render(std::string_view text) const
{
    const Line line = layOut(*this, text);
    if (line.width <= 0)
        return std::nullopt;
    const int margin = static_cast<int>(size / 4) + 1;
    Image image{line.width + 2 * margin, line.ascent + line.descent + 2 * margin};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    // bitmap_top counts up from the baseline, but rows count down. With margin 7, ascent 20 and
    // bitmap_top 15, the glyph starts at row 12.
    for (const auto& [face, index, x] : line.glyphs) {
        if (FT_Load_Glyph(face, index, loadFlags | FT_LOAD_RENDER) == 0)
            stamp(image, face->glyph->bitmap, margin + x + face->glyph->bitmap_left,
                  margin + line.ascent - face->glyph->bitmap_top);
    }
    return image;
}

} // namespace engine
