// What a file holds, made fit to stand in a log line: short, and nothing that a terminal would act on.
#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The text, cut with "…" after about 200 characters, with control bytes and bytes that are no part of
/// UTF-8 written as \xNN. Whatever the text, the result is valid UTF-8.
std::string printable(std::string_view text);

/// The printable text in double quotes.
std::string quote(std::string_view text);

} // namespace engine
