// The game's texts, from the table "MultiLanguage.plist".
#pragma once

#include <string>

namespace pellowen {

/// The English text, whatever the language; empty if the table has none. Refreshes `LanguageID`.
std::string QuibMultiLanguageString(const std::string& key);

} // namespace pellowen
