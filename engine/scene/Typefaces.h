// The machine's typefaces: each family is matched once and each file opened once.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <string>

namespace engine {

class Typefaces {
public:
    /// Made on first use, since reading the list of fonts takes longer than a frame.
    static Typefaces& shared();

    Typefaces(const Typefaces&) = delete;
    Typefaces& operator=(const Typefaces&) = delete;

    /// The face nearest to the family that has the character, or else the nearest. Null without any font.
    FT_Face faceFor(const std::string& family, char32_t character);

private:
    Typefaces();
    ~Typefaces();

    const FcFontSet* nearestTo(const std::string& family);
    FT_Face open(const FcPattern* font);

    FcConfig* config_;
    FT_Library library_ = nullptr;
    std::map<std::string, FcFontSet*> matches_;
    std::map<const FcPattern*, FT_Face> faces_;
};

} // namespace engine
