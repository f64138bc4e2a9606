// The root of what is on the screen.
#pragma once

#include "scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    Scene();

    /// A new scene with that layer as its only child.
    static Ref<Scene> of(Ref<Node> layer);
};

} // namespace engine
