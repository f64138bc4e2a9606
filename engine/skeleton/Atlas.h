// Where each picture of a skeleton lies on the pages that it was packed into.
#pragma once

#include "scene/Geometry.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Atlas {
    struct Page {
        std::string file;
        /// What the atlas says, 0 when it doesn't; the picture's own size once it is loaded.
        Vec2 size{};
    };

    struct Region {
        std::size_t page = 0;
        /// Packed a quarter turn anticlockwise.
        bool rotated = false;
        /// The top-left corner on the page.
        Vec2 corner{};
        /// What is left after trimming, upright.
        Vec2 size{};
        Vec2 untrimmedSize{};
        /// What was trimmed off the left and the bottom.
        Vec2 trim{};
    };

    /// A region that a skeleton names and the atlas lacks: the fault of an atlas that was cut short, more
    /// often than not.
    struct MissingRegion : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    /// Throws std::runtime_error with the reason.
    static Atlas parse(std::string_view text);

    /// Throws MissingRegion, also for a stray region.
    const Region& region(const std::string& name) const;

    /// Sets aside each region that doesn't lie wholly on its page, whose picture would be drawn wrong, so
    /// that a skeleton which names it is refused as for a missing one. Needs the size of every page.
    void setAsideStrayRegions();

    /// The point of the page for a point of the untrimmed picture, both in fractions from the top-left
    /// corner.
    Vec2 onPage(const Region& region, Vec2 point) const;

    std::vector<Page> pages;
    std::map<std::string, Region> regions;
    std::set<std::string> strayRegions;
};

} // namespace engine
