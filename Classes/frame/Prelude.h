// The engine's everyday vocabulary, as the whole game uses it.
#pragma once

#include "motion/Actions.h"
#include "motion/Combinators.h"
#include "motion/Easing.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "scene/Layer.h"
#include "scene/Scene.h"
#include "scene/Sprite.h"

namespace pellowen {
using namespace engine;
} // namespace pellowen
