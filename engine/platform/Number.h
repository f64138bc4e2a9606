// Numbers read from the text of a file and written to one, whatever the locale.
#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Empty unless the text, but for blanks around it, is one finite number that fits the type.
template <typename Number>
std::optional<Number> parseNumber(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(blanks) + 1;

    Number value{};
    const auto [stop, error] = std::from_chars(text.data() + first, end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// The shortest text that reads back as the same number.
inline std::string formatNumber(float number)
{
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, number).ptr};
}

} // namespace engine
