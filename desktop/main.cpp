// The desktop player: its command line and its frame loop.
#include "Engine.h"
#include "Events.h"
#include "GameApp.h"
#include "MixerSpeaker.h"
#include "Window.h"
#include "platform/Log.h"
#include "platform/Quote.h"
#include "platform/Random.h"

#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// The exit status of a command line that the player doesn't understand.
constexpr int badUsage = 2;

// An empty path means that the option wasn't given.
struct Options {
    std::string assets;
    std::string settings;
    bool fullscreen = false;
    bool verbose = false;
};

// The stock folder is found from the executable, not from the working directory:
// /opt/game/bin/player leads to /opt/game/assets.
fs::path assetFolder(const Options& options)
{
    const bool stock = options.assets.empty();
    fs::path folder = options.assets;
    if (stock)
        folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    // With an error code, a path that can't be examined counts as missing and gets the message
    // below, rather than an exception of the library's.
    if (std::error_code ignored; !fs::is_directory(folder, ignored))
        throw std::runtime_error("There is no asset folder " + engine::quote(folder.string()) + ": " +
                                 (stock ? "run ./play to bake it, or name another with --assets."
                                        : "correct --assets, or leave it out to use the stock pack."));
    return folder;
}

// The option wins, then XDG_DATA_HOME, then HOME. With none of them the path is empty, and the
// engine keeps the settings in memory.
fs::path settingsFile(const Options& options)
{
    if (!options.settings.empty())
        return options.settings;
    const fs::path file = "pellowen/settings.xml";
    // A relative XDG_DATA_HOME is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data / file;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share" / file;
    engine::logError("Settings won't be saved: set HOME, or name a file with --settings.");
    return {};
}

// Each pass takes the input, advances by the time measured since the last drawn frame, draws, and
// sleeps until the next frame is due. It ends when the user quits.
void runFrames(Window& window, engine::Engine& engine)
{
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    constexpr auto interval =
        std::chrono::duration_cast<Clock::duration>(Seconds(engine::Engine::frameInterval));

    Clock::time_point lastFrame = Clock::now();
    // The due time moves on by one interval, but never lies in the past. Counting from 0, a frame
    // done at 10 ms waits until 16.7 ms; one done at 40 ms goes straight on, and the next is due
    // at 56.7 ms.
    Clock::time_point nextFrame = lastFrame;
    while (forwardEvents(window, engine)) {
        // Nothing is drawn while minimised. Given null, SDL_WaitEvent sleeps until an event comes
        // but leaves it in the queue for forwardEvents. The engine ignores the repeated
        // enterBackground if several events pass before the window is back.
        if (window.minimised()) {
            engine.enterBackground();
            SDL_WaitEvent(nullptr);
            continue;
        }
        // Does nothing unless the engine was in the background. After a return it also makes
        // advance() disregard the time spent minimised, which lastFrame still includes.
        engine.enterForeground();

        const Clock::time_point now = Clock::now();
        const engine::Vec2 pixels = window.sizeInPixels();
        // Asked anew for each frame, so a resized window needs no event of its own.
        engine.setSurfaceSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
        engine.advance(Seconds(now - lastFrame).count());
        engine.draw();
        window.present();
        lastFrame = now;

        // The display may not hold the swap back, or may be faster than the game. Late frames aren't made up.
        nextFrame = std::max(nextFrame + interval, Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

void play(const Options& options)
{
    engine::setVerboseLog(options.verbose);
    engine::seedRandom(std::random_device()());
    const fs::path assets = assetFolder(options);

    // The order of these three matters: the engine is destroyed first, while its speaker and the
    // window's GL context still exist.
    Window window(options.fullscreen);
    // May be null, in which case the engine plays silently.
    const std::unique_ptr<MixerSpeaker> speaker = MixerSpeaker::open();
    engine::Engine engine(
        {.assetFolder = assets, .settingsFile = settingsFile(options), .speaker = speaker.get()});
    const engine::Vec2 pixels = window.sizeInPixels();
    engine.setSurfaceSize(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
    if (!engine.launch(std::make_unique<pellowen::GameApp>()))
        throw std::runtime_error("The game could not start: run it with --verbose to see why.");
    runFrames(window, engine);
}

} // namespace
} // namespace desktop

int main(int argc, char** argv)
{
    int status = EXIT_SUCCESS;
    try {
        desktop::Options options;
        CLI::App app("Pellowen: tap the animals. Esc goes back.", "pellowen");
        app.add_option("--assets", options.assets, "Play with this asset folder instead of the stock pack")
            ->type_name("DIR");
        app.add_option("--settings", options.settings,
                       "Keep the settings here instead of in $XDG_DATA_HOME/pellowen/settings.xml")
            ->type_name("FILE");
        app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
        app.add_flag("--verbose", options.verbose, "Write the debug log to standard error");
        try {
            app.parse(argc, argv);
        } catch (const CLI::ParseError& error) {
            // Asking for help is a parse error too, but one with exit status 0. All others become
            // badUsage. SDL hasn't been started yet, so skipping SDL_Quit is fine.
            return app.exit(error) == 0 ? EXIT_SUCCESS : desktop::badUsage;
        }
        desktop::play(options);
    } catch (const std::exception& error) {
        engine::logError("%s", error.what());
        status = EXIT_FAILURE;
    }
    // By now play() has returned or unwound, so the window and the speaker are gone before SDL
    // shuts down.
    SDL_Quit();
    return status;
}
