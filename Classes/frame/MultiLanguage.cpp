#include "MultiLanguage.h"

#include "GameApp.h"
#include "LanguageCodeTable.h"
#include "platform/Assets.h"
#include "platform/PropertyList.h"
#include "platform/Quote.h"

#include <algorithm>

namespace pellowen {
namespace {

/// Says, once for each kind of flaw, what is wrong with the texts that the game asks for and with the one
/// asked for now, so that a damaged table costs a line or two however many texts it spoils.
void reportFlaws(const std::string& file, const PropertyList& table, const std::string& asked)
{
    std::vector<std::string> keys;
    for (int level = 1; level <= namedLevels; ++level)
        keys.push_back("Animal" + std::to_string(level));
    if (std::ranges::find(keys, asked) == keys.end())
        keys.push_back(asked);

    std::vector<std::string> absent;
    std::vector<std::string> noStrings;
    std::vector<std::string> unshown;
    for (const std::string& key : keys) {
        const std::vector<std::optional<std::string>> texts = table.strings(key);
        if (std::ssize(texts) <= englishLanguageID)
            absent.push_back(quote(key));
        else if (!texts[englishLanguageID])
            noStrings.push_back(quote(key));
        else if (!isPlainText(*texts[englishLanguageID]))
            unshown.push_back(quote(key));
    }
    if (!absent.empty())
        reportAssetFlaw(file, "these keys have no English text", absent);
    if (!noStrings.empty())
        reportAssetFlaw(file, "the English text of these keys is not a string", noStrings);
    if (!unshown.empty())
        reportAssetFlaw(file,
                        "the English text of these keys holds control characters or bytes that are no UTF-8, "
                        "which can't be shown",
                        unshown);
    if (table.refersToNul())
        reportAssetFlaw(file, "a reference to the character 0 (&#0;) ends the text that holds it");
}

} // namespace

std::string QuibMultiLanguageString(const std::string& key)
{
    GameApp::settleLanguage();

    const std::string file = "MultiLanguage.plist";
    const auto table = PropertyList::load(file);
    if (!table)
        return {};
    reportFlaws(file, *table, key);
    const std::vector<std::optional<std::string>> texts = table->strings(key);
    if (std::ssize(texts) <= englishLanguageID || !texts[englishLanguageID])
        return {};
    return *texts[englishLanguageID];
}

} // namespace pellowen
