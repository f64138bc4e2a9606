// The bytes of a file that is embedded in a text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Decodes base64, and then gzip if that is what it holds. Throws std::runtime_error with the reason.
std::string unpack(std::string_view base64);

} // namespace engine
