// Canned animations that bring a node on, take it off or draw the eye to it.
#pragma once

#include "Prelude.h"

namespace pellowen {

enum class ActionEffects : unsigned {
    EnterFromTop,
    EnterFromBottom,
    EnterFromLeft,
    EnterFromRight,
    ExitToTop,
    ExitToBottom,
    ExitToLeft,
    ExitToRight,
    ShrinkPulse,
    GrowPulse,
    FlipX,
    FlipY,
    Jump,
    Shake,
    Jelly,
};

class EntryEffects {
public:
    /// An entering node waits off the screen during the delay and ends where it stood. `Shake` stops the
    /// node's other actions and has a duration of its own; `Jelly` has no delay. An unknown kind does
    /// nothing.
    static void EntryAction(Node* node, float duration, float delaySeconds, ActionEffects kind);
    static void EntryAction(Node* node, float duration, ActionEffects kind)
    {
        EntryAction(node, duration, 0, kind);
    }
    static void EntryAction(Node* node, ActionEffects kind) { EntryAction(node, 0, 0, kind); }
};

} // namespace pellowen
