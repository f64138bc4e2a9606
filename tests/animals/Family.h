// What each animal is expected to do: one row an animal.
#pragma once

#include "scene/Geometry.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct Member {
    std::string name;
    /// The number in its sound files; 0 for a silent animal.
    int number;
    int facts;
    /// A picture of the animal whose middle takes a tap.
    std::string target;
    /// A point near the lone animal that takes no tap; none if every point does.
    std::optional<engine::Vec2> miss;
    /// Seconds until the first touch.
    struct {
        double inLevel, elsewhere;
    } firstTouch;
    /// Seconds until the next tap is taken.
    struct {
        double cry, name, fact;
    } lock;
    /// Pictures that by design stay as a tap happened to leave them.
    std::vector<std::string> strays{};
};

inline void PrintTo(const Member& member, std::ostream* out)
{
    *out << member.name;
}

extern const std::vector<Member> family;
