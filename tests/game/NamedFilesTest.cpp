#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

// Playing proves the names that are put together at run time; this also reaches what no screen uses yet.
TEST(StockPack, HoldsEveryFileThatTheCodeNamesInFull)
{
    const std::regex fileName(R"re("([^"%]+\.(png|mp3|plist|fnt))")re");
    int named = 0;
    for (const auto& source : fs::recursive_directory_iterator(GAME_SOURCES)) {
        std::ifstream code(source.is_regular_file() ? source.path() : fs::path());
        for (std::string line; std::getline(code, line);) {
            for (std::sregex_iterator match(line.begin(), line.end(), fileName), end; match != end; ++match) {
                const std::string file = match->str(1);
                ++named;
                // The share picture is written, not read.
                EXPECT_TRUE(file == "Image_Save.png" || fs::exists(fs::path(STOCK_PACK) / file))
                    << source.path() << " names " << file;
            }
        }
    }
    EXPECT_GT(named, 0);
}

} // namespace
