// The small things that most screens do.
#pragma once

#include "Prelude.h"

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

/// Whether the point, in the space of the node's parent, lies in the node's box.
inline bool hits(Vec2 point, const Node* node)
{
    return node->box().contains(point);
}

/// Grows or shrinks from the resting scale to the peak and back, in that many seconds each way.
Action pulse(float rest, float peak, float seconds);
/// Jumps to that scale and springs back to full size.
Action popFrom(float scale);
/// Rocks without end, first to that angle, in that many seconds each way.
Action sway(float degrees, float seconds, float pause = 0);

} // namespace pellowen
