/*
 * Drives the engine for a test one fixed frame at a time, under an empty scene that the
 * constructor pushes once surface and screen have the same size. A touch passes through the engine
 * and is followed by a frame, so its effects can be checked on return. The GL context is made only
 * when a picture or a lost context calls for it.
 */
#include "support/Stage.h"

#include <stb_image_write.h>

#include <cmath>

using namespace engine;

namespace {

constexpr int width = 1024;
constexpr int height = 768;

} // namespace

Stage::Stage(Speaker* speaker)
    : engine_({.assetFolder = assets_.path(),
               .speaker = speaker,
               .onBadAsset = [this](const std::string& name) { badAssets_.push_back(name); }})
{
    engine_.setSurfaceSize(width, height);
    sceneManager().setScreenSize({width, height});
    sceneManager().push(make<Scene>());
    frame();
}

void Stage::wait(double seconds)
{
    for (long left = std::lround(seconds / Engine::frameInterval); left > 0; --left)
        frame();
}

void Stage::touch(TouchPhase phase, Vec2 point, long finger)
{
    // Turns y up into y down: 700 becomes 768 - 700 = 68.
    engine_.touch(phase, finger, {point.x, height - point.y});
    frame();
}

void Stage::writePicture(const std::string& name, int pictureWidth, int pictureHeight,
                         std::array<std::uint8_t, 4> rgba)
{
    const std::vector pixels(static_cast<std::size_t>(pictureWidth) * pictureHeight, rgba);
    stbi_write_png((assets_.path() / name).c_str(), pictureWidth, pictureHeight, 4, pixels.data(), 0);
}

rehearse::Screenshot Stage::draw()
{
    if (!context_)
        context_ = std::make_unique<rehearse::OffscreenContext>(width, height);
    engine_.draw();
    return context_->read();
}

void Stage::loseContext()
{
    // Reset first, so that the old context is gone before the new one becomes current.
    context_.reset();
    context_ = std::make_unique<rehearse::OffscreenContext>(width, height);
    engine_.contextRecreated();
}
