// The real game without a window, played one command at a time in frames of exactly 1/60 s.
#pragma once

#include "Engine.h"
#include "Event.h"
#include "OffscreenContext.h"

#include <stdexcept>

namespace rehearse {

struct Options {
    std::filesystem::path assets;
    /// Empty keeps the settings in memory.
    std::filesystem::path settings;
    std::uint32_t seed = 1;
    bool drawEveryFrame = false;
};

class ReportingSpeaker;

class Rehearsal {
public:
    static constexpr int width = 1024;
    static constexpr int height = 768;

    /// Starts the game and shows its first scene, at t = 0.
    Rehearsal(const Options& options, EventHandler report);
    ~Rehearsal();

    /// Runs one line of a script. Throws CantWrite for a shot that can't be written, and
    /// std::runtime_error for a bad line.
    void perform(const std::string& line);

    void wait(double seconds);
    /// A finger down and up at that point of the screen, y up, then one frame.
    void tap(engine::Vec2 point);
    /// Queues one phase of one finger for the next frame.
    void touch(engine::TouchPhase phase, long finger, engine::Vec2 point);
    void showLevel(int level);
    void showAnimal(const std::string& className, int mode);
    Screenshot shot();
    /// For the back key, the background and the foreground.
    engine::Engine& host() { return engine_; }

    double now() const { return static_cast<double>(frames_) * engine::Engine::frameInterval; }
    /// The files of the effects that are playing in a loop.
    std::vector<std::string> loopingEffects() const;

private:
    void frame();
    void draw();
    void emit(Event event) const;

    EventHandler report_;
    bool drawEveryFrame_;
    long frames_ = 0;
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<ReportingSpeaker> speaker_;
    engine::Engine engine_;
};

} // namespace rehearse
