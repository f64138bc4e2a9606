#include "MultiLanguage.h"

#include "GameApp.h"
#include "LanguageCodeTable.h"
#include "platform/Assets.h"
#include "platform/PropertyList.h"
#include "platform/Quote.h"

namespace pellowen {

std::string QuibMultiLanguageString(const std::string& key)
{
    GameApp::settleLanguage();

    const std::string file = "MultiLanguage.plist";
    const auto table = PropertyList::load(file);
    if (!table)
        return {};
    const std::vector<std::optional<std::string>> texts = table->strings(key);
    if (std::ssize(texts) <= englishLanguageID) {
        reportAssetFlaw(file, "there is no English text for " + quote(key));
        return {};
    }
    if (!texts[englishLanguageID]) {
        reportAssetFlaw(file, "the English text for " + quote(key) + " is not a string");
        return {};
    }
    return *texts[englishLanguageID];
}

} // namespace pellowen
