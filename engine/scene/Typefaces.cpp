/*
 * Finds a face for a character by asking fontconfig for the fonts nearest to a family and opening
 * the chosen one with FreeType. Both results are kept for the life of the process, failures
 * included, so each is tried and logged once. The faces belong to this class; callers only borrow
 * them.
 */
#include "scene/Typefaces.h"

#include "platform/Log.h"

#include <span>

namespace engine {

Typefaces& Typefaces::shared()
{
    static Typefaces typefaces;
    return typefaces;
}

Typefaces::Typefaces() : config_(FcInitLoadConfigAndFonts())
{
    FT_Init_FreeType(&library_);
}

Typefaces::~Typefaces()
{
    // This closes every face of the library too, so faces_ needs no loop of its own.
    FT_Done_FreeType(library_);
    for (const auto& [family, fonts] : matches_) {
        if (fonts)
            FcFontSetDestroy(fonts);
    }
    if (config_)
        FcConfigDestroy(config_);
}

FT_Face Typefaces::faceFor(const std::string& family, char32_t character)
{
    const FcFontSet* fonts = nearestTo(family);
    if (!fonts || fonts->nfont == 0)
        return nullptr;
    // The set is sorted from nearest to farthest, so the first font with the character wins.
    for (const FcPattern* font : std::span(fonts->fonts, fonts->nfont)) {
        FcCharSet* characters = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
            FcCharSetHasChar(characters, character))
            return open(font);
    }
    // No font has the character, so the nearest one supplies its sign for a missing glyph.
    return open(fonts->fonts[0]);
}

const FcFontSet* Typefaces::nearestTo(const std::string& family)
{
    const auto [match, isNew] = matches_.try_emplace(family);
    if (isNew) {
        FcPattern* wanted = FcPatternCreate();
        FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddBool(wanted, FC_SCALABLE, FcTrue);
        // Both substitutions must come before the sort, which expects a completed pattern.
        FcConfigSubstitute(config_, wanted, FcMatchPattern);
        FcDefaultSubstitute(wanted);
        FcResult result{};
        // The trimming drops fonts that add no characters to those before them.
        match->second = FcFontSort(config_, wanted, FcTrue, nullptr, &result);
        FcPatternDestroy(wanted);
        if (!match->second || match->second->nfont == 0)
            logError("No font is installed to stand in for %s", family.c_str());
    }
    return match->second;
}

FT_Face Typefaces::open(const FcPattern* font)
{
    // The key is the pattern's address, which stays valid because matches_ keeps the font sets.
    // Families that share a pattern share its face.
    const auto [face, isNew] = faces_.try_emplace(font);
    FcChar8* file = nullptr;
    if (isNew && FcPatternGetString(font, FC_FILE, 0, &file) == FcResultMatch) {
        int index = 0;
        // A font collection holds several faces in one file; without an index the first is taken.
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        const char* path = reinterpret_cast<const char*>(file);
        if (FT_New_Face(library_, path, index, &face->second) != 0)
            logError("The font %s can't be read", path);
    }
    return face->second;
}

} // namespace engine
