#include "MultiLanguage.h"

#include "GameApp.h"
#include "LanguageCodeTable.h"
#include "platform/PropertyList.h"

namespace pellowen {

std::string QuibMultiLanguageString(const std::string& key)
{
    GameApp::settleLanguage();

    const auto table = PropertyList::load("MultiLanguage.plist");
    if (!table)
        return {};
    const std::vector<std::string> texts = table->texts(key);
    if (std::ssize(texts) <= englishLanguageID) {
        logError("MultiLanguage.plist: no English text for \"%s\"", key.c_str());
        return {};
    }
    return texts[englishLanguageID];
}

} // namespace pellowen
