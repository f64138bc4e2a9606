// The language codes. A code's position is its identifier, and its column in the text table.
#pragma once

#include <array>
#include <string_view>

namespace pellowen {

inline constexpr std::array<std::string_view, 55> LanguageCodeTable{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en",
    "eo", "es", "et", "fa", "fi", "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka",
    "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl", "pt", "px", "ro", "ru",
    "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};

inline constexpr int englishLanguageID = 13;

} // namespace pellowen
