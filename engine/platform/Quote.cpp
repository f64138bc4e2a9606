#include "platform/Quote.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t mostCharacters = 200;

/// The length of the UTF-8 sequence that starts the text, or 0 if it doesn't start with a whole one.
std::size_t sequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t index) { return static_cast<std::uint8_t>(text[index]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80)
        return 1;
    // The range of the second byte keeps out overlong forms, surrogates and what lies beyond U+10FFFF.
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : low;
        high = lead == 0xed ? 0x9f : high;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : low;
        high = lead == 0xf4 ? 0x8f : high;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t next = 2; next < length; ++next)
        if (byte(next) < 0x80 || byte(next) > 0xbf)
            return 0;
    return length;
}

bool isControl(std::string_view character)
{
    const auto lead = static_cast<std::uint8_t>(character[0]);
    // C1 controls, U+0080 to U+009F, are C2 80 to C2 9F.
    return lead < 0x20 || lead == 0x7f || (lead == 0xc2 && static_cast<std::uint8_t>(character[1]) < 0xa0);
}

/// The code point of a sequence that sequenceLength found whole.
char32_t codePoint(std::string_view character)
{
    constexpr std::uint8_t leadBits[] = {0x7f, 0x1f, 0x0f, 0x07};
    char32_t point = static_cast<std::uint8_t>(character[0]) & leadBits[character.size() - 1];
    for (const char next : character.substr(1))
        point = (point << 6) | (static_cast<std::uint8_t>(next) & 0x3f);
    return point;
}

/// Whether the character reorders text or breaks a line.
bool isLayoutControl(char32_t point)
{
    // U+061C, the Arabic letter mark, is two bytes long but turns text as U+200F does.
    const bool marks = point == 0x061c || point == 0x200e || point == 0x200f;
    const bool separators = point >= 0x2028 && point <= 0x202e;
    const bool isolates = point >= 0x2066 && point <= 0x2069;
    return marks || separators || isolates;
}

constexpr char digits[] = "0123456789ABCDEF";

/// What stands for the character in the printable text: a whole UTF-8 sequence, or else a lone byte.
std::string shown(std::string_view character, bool whole)
{
    if (!whole || isControl(character)) {
        std::string out;
        for (const char each : character) {
            const auto byte = static_cast<std::uint8_t>(each);
            out += {'\\', 'x', digits[byte >> 4], digits[byte & 0xf]};
        }
        return out;
    }
    if (const char32_t point = codePoint(character); isLayoutControl(point)) {
        std::string out = "\\u{";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += digits[(point >> shift) & 0xf];
        return out + '}';
    }
    if (character == "\"" || character == "\\")
        return {'\\', character[0]};
    return std::string(character);
}

} // namespace

std::string printable(std::string_view text)
{
    std::string out;
    std::size_t characters = 0;
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        const std::string_view character = text.substr(0, length == 0 ? 1 : length);
        const std::string written = shown(character, length != 0);
        // An escape is all ASCII; a character that stands for itself counts as one.
        const std::size_t count = written == character ? 1 : written.size();
        if (characters + count > mostCharacters) {
            out += "…";
            break;
        }
        out += written;
        characters += count;
        text.remove_prefix(character.size());
    }
    return out;
}

bool isPlainText(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        if (length == 0 || isControl(text))
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string quote(std::string_view text)
{
    return '"' + printable(text) + '"';
}

} // namespace engine
