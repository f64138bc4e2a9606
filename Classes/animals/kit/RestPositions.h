// Where an animal's moving parts were built, so that moves can return there and a tap can reset them.
#pragma once

#include "Prelude.h"

namespace pellowen {

class RestPositions {
public:
    void record(std::initializer_list<Node*> nodes);
    /// Records everything below the group, and the group itself.
    void recordTree(Node* group);

    /// The node must have been recorded.
    Vec2 operator[](const Node* node) const;

    /// Stops the node's actions and gives it its recorded position, rotation and scale.
    void reset(Node* node) const;
    void resetAll() const;

private:
    struct Pose {
        Node* node;
        Vec2 position;
        float rotation;
        Vec2 scale;
    };

    const Pose& poseOf(const Node* node) const;

    std::vector<Pose> poses_;
};

} // namespace pellowen
