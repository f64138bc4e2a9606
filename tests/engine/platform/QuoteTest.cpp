/*
 * Tests how text from outside is made fit for one line of a log: printable escapes and shortens
 * it, and quote puts the same result between quotation marks. Both tests run tables of a text and
 * what it must become.
 */
#include "platform/Quote.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

TEST(Quote, EscapesWhatCouldEndTheQuoteOrMisleadTheReader)
{
    // The marks that break a line or turn the direction of text are escaped, while their
    // neighbours, such as U+2027 and U+2030, stay. Bytes that form no valid UTF-8 are escaped one
    // by one, so the broken \xe2 doesn't swallow the "(" after it.
    const std::pair<std::string, std::string> textAndPrinted[] = {
        {"Lion_Face.png", "Lion_Face.png"},
        {"Löwe 🦁 \u2027 \u2030 \u2065 \u061b \u061d", "Löwe 🦁 \u2027 \u2030 \u2065 \u061b \u061d"},
        {R"("1" or "2")", R"(\"1\" or \"2\")"},
        {R"(C:\a\\)", R"(C:\\a\\\\)"},
        {"gnp.\u202eLion", R"(gnp.\u{202E}Lion)"},
        {"a\u2028b\u2029c", R"(a\u{2028}b\u{2029}c)"},
        {"\u200e\u200f\u202a\u202b\u202c\u202d", R"(\u{200E}\u{200F}\u{202A}\u{202B}\u{202C}\u{202D})"},
        {"\u2066\u2067\u2068\u2069", R"(\u{2066}\u{2067}\u{2068}\u{2069})"},
        {"\u0627\u061c\u0628", "\u0627\\u{061C}\u0628"},
        {"a\nb\tc\x7f\x1b[2J", R"(a\x0Ab\x09c\x7F\x1B[2J)"},
        {std::string("nul\0", 4), R"(nul\x00)"},
        {"next\xc2\x85line", R"(next\xC2\x85line)"},
        {"\xff\x80 lone", R"(\xFF\x80 lone)"},
        {"\xc0\x80 overlong", R"(\xC0\x80 overlong)"},
        {"\xed\xa0\x80 surrogate", R"(\xED\xA0\x80 surrogate)"},
        {"\xf4\x90\x80\x80 beyond", R"(\xF4\x90\x80\x80 beyond)"},
        {"\xe2(\xa1", R"(\xE2(\xA1)"},
        {"cut \xe2\x82", R"(cut \xE2\x82)"},
    };
    for (const auto& [text, printed] : textAndPrinted) {
        EXPECT_EQ(printable(text), printed);
        EXPECT_EQ(quote(text), '"' + printed + '"');
    }
}

TEST(Quote, CutsALongTextBetweenCharacters)
{
    const std::string line(5'000'000, 'a');
    // The limit is 200 printed characters, not bytes: "é" counts as one. An escape counts at its
    // full length and is never split: \x01 takes four, so it fits after 196 letters but is dropped
    // after 197, where it would reach 201. The "…" comes on top of the 200.
    const std::pair<std::string, std::string> textAndPrinted[] = {
        {line.substr(0, 200), line.substr(0, 200)},
        {line, line.substr(0, 200) + "…"},
        {line.substr(0, 199) + "éé", line.substr(0, 199) + "é…"},
        {line.substr(0, 197) + "\x01", line.substr(0, 197) + "…"},
        {line.substr(0, 196) + "\x01", line.substr(0, 196) + R"(\x01)"},
        {line.substr(0, 193) + "\u202e", line.substr(0, 193) + "…"},
        {line.substr(0, 192) + "\u202e", line.substr(0, 192) + R"(\u{202E})"},
        {line.substr(0, 199) + "\"", line.substr(0, 199) + "…"},
    };
    for (const auto& [text, printed] : textAndPrinted)
        EXPECT_EQ(printable(text), printed) << text.size();
}

} // namespace
