// The engine as a host sees it. One exists at a time; all calls but the input's come on the frame loop.
#pragma once

#include "Application.h"
#include "platform/Assets.h"
#include "platform/Speaker.h"
#include "scene/Input.h"
#include "scene/SceneManager.h"

namespace engine {

/// What a host gives the engine.
struct Host {
    std::filesystem::path assetFolder;
    /// Empty keeps the settings in memory.
    std::filesystem::path settingsFile;
    /// Null plays silently. It must outlive the engine.
    Speaker* speaker = nullptr;
    /// Without one, messages go to the log.
    std::function<void(const std::string& title, const std::string& text)> messageBox;
    BadAssetObserver onBadAsset;
    SceneManager::SceneHandler onScene;
};

class Engine {
public:
    static constexpr double frameInterval = 1.0 / 60;

    explicit Engine(Host host);
    /// If anything was drawn, the GL context must still be current.
    ~Engine();

    /// Takes the game and runs its start-up.
    bool launch(std::unique_ptr<Application> application);
    /// A call that changes nothing is ignored.
    void enterBackground();
    void enterForeground();

    /// In pixels.
    void setSurfaceSize(int width, int height);
    /// The host made a new GL context: shaders and textures are made again when next drawn.
    void contextRecreated();

    /// Queued for the next frame, from any thread. The point is in surface pixels from the top-left corner.
    void touch(TouchPhase phase, long finger, Vec2 pixel);
    void backKey();

    /// One frame but for its drawing. A long stall counts as one short frame.
    void advance(double seconds);
    /// Draws the running scene into the current framebuffer. Throws std::runtime_error if GL can't.
    void draw();
    /// The part of drawing that needs no GL.
    const Batch& fillBatch();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

} // namespace engine
