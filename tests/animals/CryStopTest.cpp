// Each `stop` of the sound table against the moment at which its animal's own steps stop the cry, where
// the bake checks that the cry has faded.
#include "animals/Family.h"
#include "support/Game.h"
#include "support/TemporaryFolder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

using namespace engine;
using namespace testing;

namespace {

constexpr double frame = Engine::frameInterval;
constexpr double cryLength = 10;

struct Stop {
    std::string table;
    int number;
    double seconds;
};

void PrintTo(const Stop& stop, std::ostream* out)
{
    *out << stop.table;
}

/// The table gives each of these fields on a line of its own: "[Table]", "number = N" and "stop = SECONDS".
std::vector<Stop> stopsInTheTable()
{
    std::vector<Stop> stops;
    std::string table;
    int number = 0;
    std::optional<double> seconds;
    const auto endTable = [&] {
        if (seconds)
            stops.push_back({table, number, *std::exchange(seconds, std::nullopt)});
    };
    std::ifstream file(ANIMAL_SOUNDS);
    for (std::string line; std::getline(file, line);) {
        if (line.size() > 2 && line.front() == '[' && line.back() == ']' &&
            std::ranges::all_of(line.substr(1, line.size() - 2),
                                [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; })) {
            endTable();
            table = line.substr(1, line.size() - 2);
            continue;
        }
        std::istringstream words(line);
        std::string key;
        std::string equals;
        double value = 0;
        if (!(words >> key >> equals >> value) || equals != "=")
            continue;
        if (key == "number")
            number = static_cast<int>(value);
        else if (key == "stop")
            seconds = value;
    }
    endTable();
    if (stops.empty())
        throw std::runtime_error("no stop in " ANIMAL_SOUNDS);
    return stops;
}

/// Silence in MPEG-1 Layer III frames of 1152 samples at 44.1 kHz, 32 kbit/s and mono, whose side
/// information is all zeros.
std::string silence(double seconds)
{
    std::string silentFrame(104, '\0');
    silentFrame.replace(0, 4, "\xFF\xFB\x10\xC0");
    std::string sound;
    for (double at = 0; at < seconds; at += 1152.0 / 44100)
        sound += silentFrame;
    return sound;
}

/// The stock pack, but with every cry so long that only its animal stops it.
class LongCries {
public:
    LongCries()
    {
        const std::string cry = silence(cryLength);
        for (const auto& entry : std::filesystem::directory_iterator(STOCK_PACK)) {
            const std::string name = entry.path().filename();
            if (name.starts_with("SFX_Animal_Tap_"))
                folder_.write(name, cry);
            else
                std::filesystem::create_symlink(entry.path(), folder_.path() / name);
        }
    }

    const std::filesystem::path& path() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
};

class CryStop : public TestWithParam<Stop> {
protected:
    static void SetUpTestSuite() { cries_ = new LongCries; }
    static void TearDownTestSuite() { delete std::exchange(cries_, nullptr); }

    static LongCries* cries_;
};

LongCries* CryStop::cries_ = nullptr;

// The figures are for a tap as soon as the animal takes one, outside the level mode, where it takes one
// later. A few animals blink on through a tap and stop the cry at a blink, so sooner for some later taps.
TEST_P(CryStop, ComesWhereTheSoundTableSays)
{
    const Stop& stop = GetParam();
    const auto member = std::ranges::find(family, stop.number, &Member::number);
    ASSERT_NE(member, family.end()) << "no animal has the sound number " << stop.number;
    const std::string cry = "SFX_Animal_Tap_" + std::to_string(stop.number) + ".mp3";

    Game game({.assets = cries_->path()});
    game->showAnimal(member->name, 3);
    while (game.heard("effect").empty() && game->now() < 5)
        game.tapOn(member->target);
    ASSERT_THAT(game.heard("effect"), ElementsAre(cry));
    const double start = game->now();
    game->wait(cryLength - frame);

    const auto stopped = std::ranges::find_if(game.events(), [&](const rehearse::Event& event) {
        return event.kind == "stop" && event.name == cry;
    });
    ASSERT_NE(stopped, game.events().end()) << "the cry goes on for " << cryLength << " s";
    EXPECT_NEAR(stopped->t - start, stop.seconds, frame / 2);
}

INSTANTIATE_TEST_SUITE_P(Animals, CryStop, ValuesIn(stopsInTheTable()),
                         [](const auto& test) { return test.param.table; });

} // namespace
