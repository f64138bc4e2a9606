/*
 * Plays the game by turning each script line into calls on the engine or a switch of scene, and
 * then running frames of fixed length. Time is the count of those frames, so it doesn't depend on
 * how fast the machine is. What happens in the engine and the speaker comes back through callbacks
 * to one place, which stamps it with that time and hands it to the report handler.
 */
#include "Rehearsal.h"

#include "Animals.h"
#include "BannerRescale.h"
#include "GameApp.h"
#include "Globals.h"
#include "Phase1.h"
#include "ReportingSpeaker.h"
#include "SceneSwitch.h"
#include "platform/Quote.h"
#include "scene/Transition.h"

#include <cmath>
#include <sstream>

namespace rehearse {
namespace {

using namespace engine;

/// Reads exactly these arguments from what is left of a line.
template <class... Arguments>
std::tuple<Arguments...> read(std::istream& line, const std::string& usage)
{
    // With no arguments the fold is just the stream, so read<>() only checks that nothing follows
    // the command.
    std::tuple<Arguments...> arguments;
    std::apply([&](auto&... each) { static_cast<void>((line >> ... >> each)); }, arguments);
    // Too few or malformed words leave the stream failed; a word that can still be read is one too
    // many. "tap 3 4 5" is refused for the 5.
    if (std::string extra; !line || line >> extra)
        throw std::runtime_error("expected: " + usage);
    return arguments;
}

std::string readRest(std::istream& line, const std::string& usage)
{
    std::string rest;
    // Inner blanks are kept, so a file name may hold spaces. A rest of nothing but blanks fails
    // here.
    if (!std::getline(line >> std::ws, rest))
        throw std::runtime_error("expected: " + usage);
    // Also drops the carriage return of a script with Windows line ends.
    return rest.erase(rest.find_last_not_of(" \t\r") + 1);
}

void unscheduleTree(Node& node)
{
    node.unscheduleAll();
    for (const Ref<Node>& child : node.children())
        unscheduleTree(*child);
}

void switchTo(const Ref<Scene>& scene)
{
    // The leaving scene has one more frame, in which a timer of its own could put another scene in place.
    unscheduleTree(*sceneManager().running());
    pellowen::SceneSwitch::replace(scene);
}

} // namespace

Rehearsal::Rehearsal(const Options& options, EventHandler report)
    : report_(std::move(report)), drawEveryFrame_(options.drawEveryFrame),
      speaker_(std::make_unique<ReportingSpeaker>([this](const Event& event) { emit(event); })),
      engine_({.assetFolder = options.assets,
               .settingsFile = options.settings,
               .speaker = speaker_.get(),
               .onBadAsset = [this](const std::string& file) { emit({.kind = "missing", .name = file}); },
               .onScene =
                   [this](const Ref<Scene>& scene) {
                       // A transition is passed over, so only the scenes proper are reported. A
                       // scene goes by the class of its first child, and so must have one by the
                       // time it is shown.
                       if (!dynamic_cast<Transition*>(scene.get()))
                           emit({.kind = "scene", .name = scene->children().front()->className()});
                   }})
{
    // Seeded before the launch, so that random choices made while the game starts follow the seed
    // too.
    seedRandom(options.seed);
    engine_.setSurfaceSize(width, height);
    engine_.launch(std::make_unique<pellowen::GameApp>());
    // Brings up the first scene without counting a frame, so its events bear t = 0.
    engine_.advance(0);
}

Rehearsal::~Rehearsal()
{
    // The sounds that stop as the game is taken down are no part of the play.
    report_ = nullptr;
}

void Rehearsal::perform(const std::string& line)
{
    std::istringstream words(line);
    std::string command;
    // A blank line does nothing.
    if (!(words >> command))
        return;

    if (command == "wait") {
        wait(std::get<0>(read<double>(words, "wait SECONDS")));
    } else if (command == "tap") {
        const auto [x, y] = read<float, float>(words, "tap X Y");
        tap({x, y});
    } else if (command == "back") {
        read<>(words, command);
        engine_.backKey();
    } else if (command == "pause") {
        read<>(words, command);
        engine_.enterBackground();
    } else if (command == "resume") {
        read<>(words, command);
        engine_.enterForeground();
    } else if (command == "banner") {
        pellowen::requestRescale(readRest(words, "banner TEXT").c_str());
    } else if (command == "level") {
        showLevel(std::get<0>(read<int>(words, "level N")));
    } else if (command == "animal") {
        const auto [className, mode] = read<std::string, int>(words, "animal CLASS MODE");
        showAnimal(className, mode);
    } else if (command == "tree") {
        read<>(words, command);
        // The handler must use the root before it returns, since the event only points into the
        // live scene.
        emit({.kind = "tree", .root = sceneManager().running()});
    } else if (command == "shot") {
        const std::string file = readRest(words, "shot FILE");
        shot().save(file);
    } else {
        throw std::runtime_error("unknown command " + quote(command));
    }
}

void Rehearsal::wait(double seconds)
{
    constexpr double longestWait = 1e9;
    if (seconds < 0 || seconds > longestWait)
        throw std::runtime_error("the time to wait is out of range");
    // Rounds to whole frames: 0.02 s is 1.2 frames and runs one, 0.008 s is 0.48 and runs none.
    for (long left = std::lround(seconds / Engine::frameInterval); left > 0; --left)
        frame();
}

void Rehearsal::tap(Vec2 point)
{
    // Both phases are handed over before the one frame runs.
    touch(TouchPhase::began, 0, point);
    touch(TouchPhase::ended, 0, point);
    frame();
}

void Rehearsal::touch(TouchPhase phase, long finger, Vec2 point)
{
    engine_.touch(phase, finger, {point.x, height - point.y});
}

void Rehearsal::showLevel(int level)
{
    if (level < 1 || level > 76)
        throw std::runtime_error("the levels are 1 to 76");
    // Set before the scene is made, so that its construction already finds the new level.
    pellowen::P1Which_Level = level;
    switchTo(pellowen::Phase1::scene());
    frame();
}

void Rehearsal::showAnimal(const std::string& className, int mode)
{
    if (mode < 0 || mode > 3)
        throw std::runtime_error("the modes are 0 to 3");
    pellowen::Which_Level = mode;
    switchTo(Scene::of(pellowen::createAnimal(className)));
    frame();
}

Screenshot Rehearsal::shot()
{
    draw();
    return context_->read();
}

std::vector<std::string> Rehearsal::loopingEffects() const
{
    return speaker_->loopingEffects();
}

void Rehearsal::frame()
{
    // Counted first, so that what happens in a frame is stamped with the frame's end: the first
    // frame after the start reports t = 1/60.
    ++frames_;
    // The speaker goes before the engine, so an effect that starts in this frame keeps its full
    // length until the next.
    speaker_->advance(Engine::frameInterval);
    engine_.advance(Engine::frameInterval);
    if (drawEveryFrame_)
        draw();
}

void Rehearsal::draw()
{
    // Made at the first draw, so a run that takes no pictures asks for no context here. It must be
    // current before the engine draws.
    if (!context_)
        context_ = std::make_unique<OffscreenContext>(width, height);
    engine_.draw();
    context_->finishFrame();
}

void Rehearsal::emit(Event event) const
{
    event.t = now();
    // Empty when the caller wants no reports, and while the game is taken down.
    if (report_)
        report_(event);
}

} // namespace rehearse
