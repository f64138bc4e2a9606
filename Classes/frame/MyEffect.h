// Canned squash-and-stretch effects, sized by the design factors.
#pragma once

#include "Prelude.h"

namespace pellowen {

/// Wide, tall, wide, tall and back to the scale `rest`, each step in `seconds`.
Action jelly(Vec2 rest, float seconds);

class MyEffect {
public:
    /// Squashes, jumps and ends at 0.8 of the design scale, each of its four steps in `duration`.
    static void BouncingJelly(Sprite* sprite, float duration, float delaySeconds);
    /// Flattens in `squashDuration`, then springs back in `duration`.
    static void SmartJelly(Sprite* sprite, float duration, float squashDuration);
    static void SimpleJelly(Sprite* sprite, float duration);
    static void ShakingJelly(Sprite* sprite, float duration) { SimpleJelly(sprite, duration); }
};

/// One pulse of 0.4 s, which the handle can stop.
ActionHandle ScaleInOutEffectOnce(Node* node);

} // namespace pellowen
