// How a screen's layer is squeezed across, and shrunk to leave a band free for the ad banner.
#pragma once

#include "Prelude.h"

namespace pellowen {

/// Narrows the screen, and enlarges its backdrops so that they still cover it.
void squeeze(Layer& screen, std::initializer_list<Sprite*> backdrops);

/// Makes room for the banner at once, which also settles a pending request.
void fitBanner(Layer& screen);
/// Glides to the height that a pending request asks for, or to `height` if that is given. A screen on its way
/// out leaves the request to the one that replaces it.
void followBanner(Layer& screen, std::optional<float> height = {});

} // namespace pellowen
