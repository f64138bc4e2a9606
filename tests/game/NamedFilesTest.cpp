#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

// Playing proves the names that are put together at run time; this also reaches what no screen uses yet.
TEST(StockPack, HoldsEveryFileThatTheCodeNamesInFull)
{
    const std::set<fs::path> kinds{".png", ".mp3", ".plist", ".fnt"};
    int named = 0;
    for (const auto& source : fs::recursive_directory_iterator(GAME_SOURCES)) {
        std::ifstream code(source.is_regular_file() ? source.path() : fs::path());
        for (std::string text; std::getline(code, text, '"');) {
            // The share picture is written, not read.
            if (!kinds.contains(fs::path(text).extension()) || text.find('%') != std::string::npos ||
                text == "Image_Save.png")
                continue;
            ++named;
            EXPECT_TRUE(fs::exists(fs::path(STOCK_PACK) / text)) << source.path() << " names " << text;
        }
    }
    EXPECT_GT(named, 0);
}

} // namespace
