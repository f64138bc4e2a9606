// What a file holds, made fit to stand in a log line: short, and nothing that a terminal would act on.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text, cut with "…" after about 200 characters, where each escape counts as the characters it shows.
/// Control bytes, C1 controls and bytes that are no part of UTF-8 are written \xNN, byte by byte; the
/// characters that break a line or turn the direction of text (U+061C, U+200E, U+200F, U+2028, U+2029,
/// U+202A to U+202E and U+2066 to U+2069) are written \u{NNNN}, and `"` and `\` as `\"` and `\\`, so that
/// what a file holds can't pass for the end of a quote or another line. Hex digits are upper case, \u{…} has
/// exactly four. Whatever the text, the result is valid UTF-8.
std::string printable(std::string_view text);

/// Whether the text is whole UTF-8 without control characters, C0 or C1.
bool isPlainText(std::string_view text);

/// The printable text in double quotes.
std::string quote(std::string_view text);

} // namespace engine
