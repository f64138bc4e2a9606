// A font of ready-made letter pictures, read from a text .fnt file.
#pragma once

#include "scene/Geometry.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class BitmapFont {
public:
    struct Letter {
        int page = 0;
        /// In pixels from the page's top-left corner.
        Rect source;
        /// The lower-left corner in the line.
        Vec2 position{};
    };
    struct Line {
        std::vector<Letter> letters;
        Vec2 size{};
    };

    /// Throws std::runtime_error with the reason.
    static BitmapFont parse(std::string_view text);

    /// The picture files, by page number.
    const std::map<int, std::string>& pages() const { return pages_; }
    /// Characters that the font lacks are left out.
    Line layOut(std::string_view text) const;

    /// Drops each character that doesn't lie wholly on its page, whose picture would be drawn wrong, and
    /// names those dropped by their ids. The sizes are by page number; a page without one keeps its own.
    std::vector<std::string> dropStrayCharacters(const std::map<int, Vec2>& pageSizes);

private:
    struct Glyph {
        int page;
        Rect source;
        /// From the pen at the top of the line, y down.
        Vec2 offset;
        float advance;
    };

    void readLine(std::string_view line);

    float lineHeight_ = 0;
    std::map<int, std::string> pages_;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

} // namespace engine
