#include "kit/RestPositions.h"

#include <algorithm>

namespace pellowen {

void RestPositions::record(std::initializer_list<Node*> nodes)
{
    for (Node* node : nodes)
        poses_.push_back({node, node->position(), node->rotation(), node->scale()});
}

void RestPositions::recordTree(Node* group)
{
    record({group});
    for (const Ref<Node>& child : group->children())
        recordTree(child.get());
}

Vec2 RestPositions::operator[](const Node* node) const
{
    return poseOf(node).position;
}

void RestPositions::reset(Node* node) const
{
    const Pose& pose = poseOf(node);
    node->stopActions();
    node->setPosition(pose.position);
    node->setRotation(pose.rotation);
    node->setScale(pose.scale);
}

void RestPositions::resetAll() const
{
    for (const Pose& pose : poses_)
        reset(pose.node);
}

const RestPositions::Pose& RestPositions::poseOf(const Node* node) const
{
    return poses_.at(std::ranges::find(poses_, node, &Pose::node) - poses_.begin());
}

} // namespace pellowen
