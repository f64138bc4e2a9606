#include "ScreenShape.h"

#include "Globals.h"
#include "scene/SceneManager.h"

#include <cmath>

namespace pellowen {

namespace {

constexpr float squeezedWidth = 0.8f;

/// Pins the screen to the edge away from the banner, and returns the share of the height left to it.
float pinBesideBanner(Layer& screen)
{
    const float percent = ScalePixels;
    screen.setAnchor({0.5f, percent < 0 ? 0 : 1});
    return std::abs(percent) / 100;
}

} // namespace

void squeeze(Layer& screen, std::initializer_list<Sprite*> backdrops)
{
    screen.setScaleX(squeezedWidth);
    for (Sprite* backdrop : backdrops)
        backdrop->setScale(1.4f);
}

// Both clear the flag before they read the amount, so a request that arrives in between is not lost.

void fitBanner(Layer& screen)
{
    IsScaleWithAnimation = false;
    screen.setScaleY(pinBesideBanner(screen));
}

void followBanner(Layer& screen, std::optional<float> height)
{
    // The screen coming in polls during the transition too, or is built later with the newest amount.
    if (sceneManager().leaving(screen) || !IsScaleWithAnimation.exchange(false))
        return;
    const float requested = pinBesideBanner(screen);
    screen.run(scaleTo({squeezedWidth, height.value_or(requested)}, 0.5f));
}

} // namespace pellowen
