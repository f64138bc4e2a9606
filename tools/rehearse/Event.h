// Something that the game did, as a rehearsal reports it.
#pragma once

#include "scene/Node.h"

namespace rehearse {

struct Event {
    /// Game seconds.
    double t = 0;
    /// "scene", "effect", "music", "stop", "missing" or "tree".
    std::string kind;
    /// The scene's layer class, or the file.
    std::string name;
    bool loop = false;
    /// For "tree" only, and valid only while the event is reported.
    const engine::Node* root = nullptr;
};

using EventHandler = std::function<void(const Event&)>;

/// One JSON object, without a line end.
std::string toJson(const Event& event);

} // namespace rehearse
