/*
 * Reads a text font description line by line into maps of pages, glyphs and kerning, and lays out
 * text from them. A malformed line that is needed makes parsing throw. Glyphs that don't fit their
 * pages can be dropped before layout, which then skips them like characters the font never had.
 * Layout moves a pen along the line and turns the file's downward y into an upward one.
 */
#include "scene/BitmapFont.h"

#include "scene/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

/// What follows ` key=` on the line.
std::string_view after(std::string_view line, const std::string& key)
{
    // The equals sign tells x from xoffset, and the space keeps a key from matching the tail of a
    // longer one.
    const std::string pattern = ' ' + key + '=';
    const std::size_t start = line.find(pattern);
    if (start == std::string_view::npos)
        throw std::runtime_error("a line lacks its " + key);
    return line.substr(start + pattern.size());
}

int integer(std::string_view line, const std::string& key)
{
    const std::string_view text = after(line, key);
    int value = 0;
    // Reading stops at the first character that is no digit, so "12 y=3" gives 12. A number too
    // large for an int is refused too.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
        throw std::runtime_error(key + " is not a number");
    return value;
}

float pixels(std::string_view line, const std::string& key)
{
    return static_cast<float>(integer(line, key));
}

std::string quoted(std::string_view line, const std::string& key)
{
    const std::string_view text = after(line, key);
    const std::size_t end = text.find('"', 1);
    if (!text.starts_with('"') || end == std::string_view::npos)
        throw std::runtime_error(key + " is not in quotes");
    return std::string(text.substr(1, end - 1));
}

} // namespace

BitmapFont BitmapFont::parse(std::string_view text)
{
    BitmapFont font;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        font.readLine(line);
        // The last line may lack its newline, so the step is capped: "ab" alone removes 2
        // characters, not 3.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    // Lines of unknown kinds are passed over, so a text that is no font at all is caught only
    // here.
    if (font.lineHeight_ <= 0 || font.glyphs_.empty())
        throw std::runtime_error("not a bitmap font in text form");
    return font;
}

void BitmapFont::readLine(std::string_view line)
{
    // The space after each word matters: without it, a "chars" or "kernings" count line would be
    // read as an entry.
    if (line.starts_with("common ")) {
        lineHeight_ = pixels(line, "lineHeight");
    } else if (line.starts_with("page ")) {
        pages_[integer(line, "id")] = quoted(line, "file");
    } else if (line.starts_with("char ")) {
        const Glyph glyph{.page = integer(line, "page"),
                          .source = {{pixels(line, "x"), pixels(line, "y")},
                                     {pixels(line, "width"), pixels(line, "height")}},
                          .offset = {pixels(line, "xoffset"), pixels(line, "yoffset")},
                          .advance = pixels(line, "xadvance")};
        // Pages must come before their characters. This check also lets callers look up any
        // letter's page without a miss.
        if (!pages_.contains(glyph.page))
            throw std::runtime_error("a character lies on an unknown page");
        glyphs_[integer(line, "id")] = glyph;
    } else if (line.starts_with("kerning ")) {
        kerning_[{integer(line, "first"), integer(line, "second")}] = pixels(line, "amount");
    }
}

std::vector<std::string> BitmapFont::dropStrayCharacters(const std::map<int, Vec2>& pageSizes)
{
    std::vector<std::string> dropped;
    for (auto each = glyphs_.begin(); each != glyphs_.end();) {
        const auto page = pageSizes.find(each->second.page);
        if (page == pageSizes.end() || each->second.source.liesWithin(page->second)) {
            ++each;
        } else {
            dropped.push_back("id=" + std::to_string(static_cast<std::uint32_t>(each->first)));
            each = glyphs_.erase(each);
        }
    }
    return dropped;
}

BitmapFont::Line BitmapFont::layOut(std::string_view text) const
{
    Line line{.size = {0, lineHeight_}};
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : decodeUtf8(text)) {
        const auto found = glyphs_.find(character);
        if (found == glyphs_.end())
            continue;
        // A skipped character doesn't change previous, so the letters on either side of it are
        // kerned as neighbours.
        if (const auto pair = kerning_.find({previous, character}); pair != kerning_.end())
            pen += pair->second;
        const Glyph& glyph = found->second;
        // The offset is measured down from the top: with a line height of 40, an offset of 5 and a
        // letter 20 high, the lower edge is at 15.
        const Vec2 corner{pen + glyph.offset.x, lineHeight_ - glyph.offset.y - glyph.source.size.y};
        line.letters.push_back({glyph.page, glyph.source, corner});
        pen += glyph.advance;
        line.size.x = std::max(pen, corner.x + glyph.source.size.x);
        previous = character;
    }
    return line;
}

} // namespace engine
