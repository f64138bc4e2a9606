// The characters of a UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// A byte that begins no character becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

} // namespace engine
