/*
 * Parses atlas text line by line into pages and named regions, and maps points of a picture to
 * points of its page. Blank lines part the pages, and a region refers to its page by index. After
 * parse, the pages need their sizes before setAsideStrayRegions compares regions with them and
 * before onPage divides by them. Setting aside moves names from regions to strayRegions, which
 * region() consults to tell the two failures apart.
 */
#include "skeleton/Atlas.h"

#include "platform/Quote.h"

#include <glm/common.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t mostPages = 64;

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For text that is all blanks the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Removes the text up to and including the separator, and gives what stood before it.
std::string_view take(std::string_view& text, char separator)
{
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the cap leaves nothing behind, which is
    // what ends the loop in parse.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return trimmed(head);
}

Vec2 readPair(std::string_view text)
{
    Vec2 pair;
    for (const int axis : {0, 1}) {
        const std::string_view digits = take(text, ',');
        int value = 0;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc())
            throw std::runtime_error("expected a pair of numbers");
        pair[axis] = static_cast<float>(value);
    }
    return pair;
}

void readField(Atlas::Region& region, std::string_view key, std::string_view value)
{
    if (key == "rotate")
        region.rotated = value == "true";
    else if (key == "xy")
        region.corner = readPair(value);
    else if (key == "size")
        region.size = readPair(value);
    else if (key == "orig")
        region.untrimmedSize = readPair(value);
    else if (key == "offset")
        region.trim = readPair(value);
}

} // namespace

Atlas Atlas::parse(std::string_view text)
{
    Atlas atlas;
    bool pageIsNext = true;
    // Points into a map node, which stays put while more regions are added. Null until a page's
    // first region, so that fields before it go to the page.
    Region* region = nullptr;
    while (!text.empty()) {
        std::string_view line = take(text, '\n');
        if (line.empty()) {
            pageIsNext = true;
        } else if (pageIsNext) {
            atlas.pages.push_back({std::string(line)});
            pageIsNext = false;
            region = nullptr;
        } else if (line.find(':') == std::string_view::npos) {
            region = &(atlas.regions[std::string(line)] = {.page = atlas.pages.size() - 1});
        } else {
            const std::string_view key = take(line, ':');
            if (region)
                readField(*region, key, trimmed(line));
            else if (key == "size")
                atlas.pages.back().size = readPair(line);
        }
    }

    if (atlas.regions.empty())
        throw std::runtime_error("the atlas has no regions");
    if (atlas.pages.size() > mostPages)
        throw std::runtime_error("the atlas has too many pages");
    for (auto& [name, each] : atlas.regions) {
        if (each.size.x <= 0 || each.size.y <= 0)
            throw std::runtime_error("the region " + quote(name) + " has no size");
        // A region without "orig" counts as untrimmed. This also keeps the size that readRegion
        // divides by above zero.
        each.untrimmedSize = glm::max(each.untrimmedSize, each.size);
    }
    return atlas;
}

const Atlas::Region& Atlas::region(const std::string& name) const
{
    if (strayRegions.contains(name))
        throw MissingRegion("the region " + quote(name) + " lies outside its page");
    const auto found = regions.find(name);
    if (found == regions.end())
        throw MissingRegion("it has no region " + quote(name));
    return found->second;
}

void Atlas::setAsideStrayRegions()
{
    for (auto each = regions.begin(); each != regions.end();) {
        const Region& region = each->second;
        const Vec2 packed = region.rotated ? Vec2(region.size.y, region.size.x) : region.size;
        if (Rect{region.corner, packed}.liesWithin(pages[region.page].size)) {
            ++each;
        } else {
            // The name is copied before erase destroys the node that holds it.
            strayRegions.insert(each->first);
            each = regions.erase(each);
        }
    }
}

Vec2 Atlas::onPage(const Region& region, Vec2 point) const
{
    // The trim counts from the bottom, but points count from the top. Untrimmed 100x80, size 60x40
    // and trim (10, 15) give (10, 25), so the point (0.5, 0.5) becomes (40, 15) upright, or (15,
    // 20) when rotated.
    const Vec2 trimmedOff{region.trim.x, region.untrimmedSize.y - region.size.y - region.trim.y};
    const Vec2 upright = point * region.untrimmedSize - trimmedOff;
    const Vec2 packed = region.rotated ? Vec2(upright.y, region.size.x - upright.x) : upright;
    // The floor of 1 avoids dividing by the 0 of a page whose size is unknown.
    return (region.corner + packed) / glm::max(pages[region.page].size, 1.0f);
}

} // namespace engine
