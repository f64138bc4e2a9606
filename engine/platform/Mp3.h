// Sound assets, checked before a speaker gets them.
#pragma once

#include <optional>
#include <string>

namespace engine {

struct Mp3 {
    std::string bytes;
    double seconds = 0;

    /// Reports a file that is missing, is no MP3 or is cut short.
    static std::optional<Mp3> load(const std::string& name);
};

} // namespace engine
