// The game's texts, from the table "MultiLanguage.plist".
#pragma once

#include <string>

namespace pellowen {

/// The texts that the game asks for are the level mode's names, "Animal1" to "Animal76".
inline constexpr int namedLevels = 76;

/// The English text, whatever the language; empty if the table has none. Refreshes `LanguageID`.
std::string QuibMultiLanguageString(const std::string& key);

} // namespace pellowen
