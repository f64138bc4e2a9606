// The scene that start-up runs. The screens define it, so that the frame needn't know them.
#pragma once

#include "Prelude.h"

namespace pellowen {

Ref<Scene> firstScene();

} // namespace pellowen
