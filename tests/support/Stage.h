// A running engine with an empty scene and no game, for tests of the engine and of single services.
#pragma once

#include "Engine.h"
#include "OffscreenContext.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

/// The screen and the surface are 1024 by 768, and the asset folder starts empty.
class Stage : public testing::Test {
protected:
    using Rgb = std::array<int, 3>;

    explicit Stage(engine::Speaker* speaker = nullptr);

    engine::Scene& scene() { return *engine::sceneManager().running(); }
    /// Runs that many frames of 1/60 s, rounded to the nearest.
    void wait(double seconds);
    void frame() { engine_.advance(engine::Engine::frameInterval); }
    /// The point is on the screen, y up. Runs one frame.
    void touch(engine::TouchPhase phase, engine::Vec2 point, long finger = 0);

    /// Writes a PNG of one colour, with straight alpha, into the asset folder.
    void writePicture(const std::string& name, int width, int height, std::array<std::uint8_t, 4> rgba);
    /// Draws the running scene with real GL.
    rehearse::Screenshot draw();
    /// Replaces the GL context by a new one and tells the engine.
    void loseContext();

    TemporaryFolder assets_;
    /// The assets that were reported as missing or damaged.
    std::vector<std::string> badAssets_;
    std::unique_ptr<rehearse::OffscreenContext> context_;
    engine::Engine engine_;
};
