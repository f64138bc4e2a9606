// The small things that most screens do.
#pragma once

#include "Prelude.h"
#include "kit/Moves.h"
#include "kit/Touch.h"

namespace pellowen {

/// Sends the screen's analytics hit.
void reportScreen(Layer& screen, const std::string& name);
void restartMusic(const std::string& file);
/// Silences all other effects.
void playAlone(const std::string& file);
/// Switches both touch and the back key off.
void lockInput(Layer& screen);
void circleFadeTo(Ref<Scene> scene, float seconds);

inline constexpr const char* buttonClick = "Other button.mp3";

/// Jumps to that scale and springs back to full size.
Action popFrom(float scale);
/// Rocks without end, first to that angle, in that many seconds each way.
Action sway(float degrees, float seconds, float pause = 0);

} // namespace pellowen
