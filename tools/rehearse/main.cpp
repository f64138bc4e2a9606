// rehearse: plays a script against the real game without a window, and reports what happens.
#include "Rehearsal.h"
#include "platform/Quote.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

// A script line that is refused and a bad command line both end in 2; a picture that can't be
// written, or a failure outside the script's lines, ends in 1.
constexpr int failed = 1;
constexpr int badUsage = 2;

int play(const rehearse::Options& options, std::istream& script)
{
    // Built outside the try block, so a failure to start goes up to main without a line number.
    // Each event is flushed as it is written, so a program reading the output gets it at once.
    rehearse::Rehearsal rehearsal(
        options, [](const rehearse::Event& event) { std::cout << toJson(event) << std::endl; });
    // Blank lines count too, so the number matches the one in an editor.
    int number = 1;
    try {
        for (std::string line; std::getline(script, line); ++number)
            rehearsal.perform(line);
    } catch (const rehearse::CantWrite& error) {
        // What follows in the script may well count on the file.
        std::cerr << "line " << number << ": " << error.what() << '\n';
        // CantWrite is itself a runtime_error, so its handler must stand first, or this case would
        // end as bad usage.
        return failed;
    } catch (const std::runtime_error& error) {
        std::cerr << "line " << number << ": " << error.what() << '\n';
        return badUsage;
    }
    return 0;
}

int run(int argc, char** argv)
{
    rehearse::Options options;
    // Found from the program's own place, not the working directory: /opt/game/bin/rehearse looks
    // in /opt/game/assets. The --assets option overrides it.
    options.assets = std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "assets";
    std::string scriptFile;

    CLI::App app("Plays Pellowen without a window and reports what happens, one JSON object a line.");
    app.footer("Commands, one a line: wait SECONDS | tap X Y | back | pause | resume | banner TEXT |\n"
               "level N | animal CLASS MODE | tree | shot FILE");
    app.add_option("--assets", options.assets, "The asset folder (default: the stock pack)");
    app.add_option("--settings", options.settings, "The settings file (default: in memory)");
    app.add_option("--seed", options.seed, "The seed of the random source");
    app.add_flag("--draw", options.drawEveryFrame, "Draw every frame, not only the shots");
    app.add_option("script", scriptFile, "The commands (default: standard input)")->check(CLI::ExistingFile);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, but with exit code 0, which is kept;
        // real errors become 2.
        return app.exit(error) == 0 ? 0 : badUsage;
    }

    // Checked after parsing, since only then is it known which folder is meant.
    if (!std::filesystem::is_directory(options.assets))
        throw std::runtime_error("There is no asset folder " + engine::quote(options.assets.string()) +
                                 "; build the stock pack, or name a folder with --assets.");
    if (scriptFile.empty())
        return play(options, std::cin);
    std::ifstream script(scriptFile);
    // The option's check only asks whether the file exists; one that may not be read is found out
    // here.
    if (!script)
        throw std::runtime_error("Can't read the script " + engine::quote(scriptFile) +
                                 "; check its permissions.");
    return play(options, script);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return failed;
    }
}
