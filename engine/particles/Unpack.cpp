/*
 * Turns base64 text into bytes and, when those start with gzip's two-byte signature, inflates them
 * too; other bytes are returned as decoded. A character outside the alphabet, or a gzip stream
 * that doesn't reach its end, throws.
 */
#include "particles/Unpack.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t mostBytes = 16 << 20;

std::string decodeBase64(std::string_view text)
{
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr std::string_view padding = "= \t\r\n";
    std::string bytes;
    std::size_t bits = 0;
    int bitCount = 0;
    for (const char character : text) {
        if (padding.find(character) != std::string_view::npos)
            continue;
        const std::size_t digit = digits.find(character);
        if (digit == std::string_view::npos)
            throw std::runtime_error("the embedded picture is not base64");
        // Spent bits stay above the lowest bitCount ones until they shift out; the cast to one
        // byte ignores them. "TW" gives 19 << 6 | 22 = 1238, and 1238 >> 4 = 77, which is 'M'.
        bits = bits << 6 | digit;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes += static_cast<char>(bits >> bitCount);
        }
    }
    return bytes;
}

std::string gunzip(std::string_view packed)
{
    constexpr int gzipWindow = MAX_WBITS + 16;
    z_stream stream{.next_in = reinterpret_cast<const Bytef*>(packed.data()),
                    .avail_in = static_cast<uInt>(packed.size())};
    int status = inflateInit2(&stream, gzipWindow);
    std::string bytes;
    // A stream cut short ends the loop with an error status, while one stopped by the limit leaves
    // Z_OK; both then fail the check for Z_STREAM_END.
    while (status == Z_OK && bytes.size() < mostBytes) {
        std::array<char, 16384> chunk{};
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    // Comes before the throw, which would otherwise leak zlib's state.
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        throw std::runtime_error("the embedded picture is damaged or too large");
    return bytes;
}

} // namespace

std::string unpack(std::string_view base64)
{
    const std::string bytes = decodeBase64(base64);
    return bytes.starts_with("\x1f\x8b") ? gunzip(bytes) : bytes;
}

} // namespace engine
