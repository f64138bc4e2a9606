/*
 * Decodes one character per step through fontconfig.
 */
#include "scene/Utf8.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace engine {

std::u32string decodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty()) {
        FcChar32 character = 0;
        const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                        static_cast<int>(text.size()));
        characters += length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        // A bad byte reports no length, so at least one is dropped to let the loop end. The bytes
        // 41 FF 42 give A, U+FFFD, B.
        text.remove_prefix(std::max(length, 1));
    }
    return characters;
}

} // namespace engine
