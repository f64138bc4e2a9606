// Sound assets, checked before the mixer gets them.
#pragma once

#include <optional>
#include <string>

namespace desktop {

/// The file's bytes. Reports a file that is missing, is no MP3 or is cut short.
std::optional<std::string> readMp3(const std::string& name);

} // namespace desktop
