/*
 * Holds all the engine's services in one struct and steps them frame by frame. A host calls the
 * Engine, while code without one at hand reaches the same services through the free functions at
 * the end, which work only as long as an Engine exists. Advancing passes posted work, input and
 * time to the scenes, in that order; drawing collects the running scene into a batch for the
 * renderer.
 */
#include "Engine.h"

#include "platform/Audio.h"
#include "platform/FrameQueue.h"
#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#include "render/Renderer.h"
#include "render/TextureCache.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// A frame that took longer was a stall.
constexpr double longestFrame = 0.2;

// Points to the services of the one living Engine. The accessors below use it unchecked.
Engine::Services* running = nullptr;

} // namespace

/// Members go in reverse order, so nodes can still reach the audio as they are released.
struct Engine::Services {
    // First, since the audio, the settings and the scenes are built from it.
    Host host;
    Speaker silence;
    Audio audio{host.speaker ? *host.speaker : silence};
    Settings settings{host.settingsFile};
    TextureCache textures;
    HttpClient http;
    std::unique_ptr<Application> application;
    SceneManager scenes{host.onScene};
    Input input;
    Batch batch;
    // Empty until the first draw, so everything else works without a GL context.
    std::optional<Renderer> renderer;
    Vec2 surfaceSize{1, 1};
    bool inBackground = false;
    bool justResumed = false;
};

Engine::Engine(Host host) : services_(new Services{std::move(host)})
{
    // Set only once all services are built, so none of their constructors may use the accessors.
    running = services_.get();
    setAssetFolder(services_->host.assetFolder, services_->host.onBadAsset);
}

Engine::~Engine()
{
    // The pointer is cleared afterwards, because nodes use it to reach the audio while they are
    // released. Work posted during that release is then discarded with the rest.
    services_.reset();
    running = nullptr;
    discardPostedWork();
    setAssetFolder({});
    Texture::forgetContext();
}

bool Engine::launch(std::unique_ptr<Application> application)
{
    services_->application = std::move(application);
    return services_->application->startUp();
}

void Engine::enterBackground()
{
    // The flag is set only if there is an application, so enterForeground needs no check for one.
    if (services_->application && !std::exchange(services_->inBackground, true))
        services_->application->enterBackground();
}

void Engine::enterForeground()
{
    if (std::exchange(services_->inBackground, false)) {
        services_->justResumed = true;
        services_->application->enterForeground();
    }
}

void Engine::setSurfaceSize(int width, int height)
{
    services_->surfaceSize = {std::max(width, 1), std::max(height, 1)};
}

void Engine::contextRecreated()
{
    Texture::forgetContext();
    // The next draw() builds a new one in the new context.
    services_->renderer.reset();
}

void Engine::touch(TouchPhase phase, long finger, Vec2 pixel)
{
    services_->input.queueTouch(phase, finger, pixel);
}

void Engine::backKey()
{
    services_->input.queueBackKey();
}

void Engine::advance(double seconds)
{
    // At most 0.2 s passes unchanged. A stall of 0.25 s, a negative time or the first frame after
    // a return from the background counts as 1/60 s.
    const bool ordinary = seconds >= 0 && seconds <= longestFrame; // NaN is not
    if (std::exchange(services_->justResumed, false) || !ordinary)
        seconds = frameInterval;
    // Posted work and input come before the scenes advance, so that their effects show in this
    // same frame.
    services_->scenes.beginFrame();
    runPostedWork();
    services_->input.deliver(services_->scenes, services_->surfaceSize);
    services_->scenes.advance(seconds);
    services_->settings.advance(seconds);
}

const Batch& Engine::fillBatch()
{
    services_->batch.reset(services_->scenes.screenSize());
    // Without a running scene the batch stays empty.
    if (const Scene* scene = services_->scenes.running())
        scene->drawTree(services_->batch, Transform(1));
    return services_->batch;
}

void Engine::draw()
{
    if (!services_->renderer)
        services_->renderer.emplace();
    services_->renderer->draw(fillBatch(), services_->surfaceSize);
}

Audio& audio()
{
    return running->audio;
}

Settings& settings()
{
    return running->settings;
}

TextureCache& textureCache()
{
    return running->textures;
}

HttpClient& httpClient()
{
    return running->http;
}

SceneManager& sceneManager()
{
    return running->scenes;
}

void showMessageBox(const std::string& title, const std::string& text)
{
    if (running->host.messageBox)
        running->host.messageBox(title, text);
    else
        logError("%s: %s", title.c_str(), text.c_str());
}

} // namespace engine
