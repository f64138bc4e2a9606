#include "scene/SceneManager.h"

#include "platform/Log.h"
#include "scene/Transition.h"

#include <utility>

namespace engine {

void SceneManager::push(Ref<Scene> scene)
{
    if (scene)
        stack_.push_back(std::move(scene));
}

void SceneManager::replace(Ref<Scene> scene)
{
    if (!scene)
        return;
    if (stack_.empty())
        logError("A scene was replaced while none was running");
    else
        stack_.pop_back();
    push(std::move(scene));
}

void SceneManager::handOver(const Ref<Scene>& scene)
{
    if (handOver_)
        handOver_(scene);
    else
        replace(scene);
}

bool SceneManager::takesInput() const
{
    return running_ && !paused_ && !changePending() && !dynamic_cast<Transition*>(running_.get());
}

bool SceneManager::leaving(const Node& node) const
{
    const Node* staying = stack_.empty() ? nullptr : stack_.back().get();
    while (const auto* transition = dynamic_cast<const Transition*>(staying))
        staying = transition->incoming();
    const Node* root = &node;
    for (const Node* at = &node; at; at = at->parent()) {
        if (at == staying)
            return false;
        root = at;
    }
    return root == running_.get();
}

void SceneManager::advance(double seconds)
{
    if (paused_)
        return;
    // Call-backs may change the tree, so the frame works on its own list of the nodes.
    if (running_)
        collect(running_);
    // Actions and timers that queued work or input started count from this frame alike; those that
    // call-backs start from here on count from the next.
    const ActionHandle lastAction = ActionList::newest();
    const TimerList::Serial lastTimer = TimerList::newest();
    for (const Ref<Node>& node : live_) {
        node->actions_.advance(seconds, lastAction);
        node->update(static_cast<float>(seconds));
    }
    for (const Ref<Node>& node : live_)
        node->timers_.advance(seconds, lastTimer, frameStart_);
    // The actions that call-backs started take their first steps now, so that this frame shows them
    // as it shows those that input started. Most frames start none, and skip the walk.
    const ActionHandle started = ActionList::newest();
    if (started != lastAction) {
        for (const Ref<Node>& node : live_)
            node->actions_.begin(lastAction, started);
    }
    live_.clear();

    if (changePending())
        changeScene();
}

void SceneManager::collect(const Ref<Node>& node)
{
    live_.push_back(node);
    for (const Ref<Node>& child : node->children())
        collect(child);
}

void SceneManager::changeScene()
{
    Ref<Scene> outgoing = std::exchange(running_, stack_.back());
    running_->removeFromParent();
    if (auto* transition = dynamic_cast<Transition*>(running_.get()))
        transition->begin(std::move(outgoing));
    outgoing = nullptr;
    if (observer_)
        observer_(running_);
}

} // namespace engine
