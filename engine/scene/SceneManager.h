// The stack of scenes, and the passing of time in the one that runs.
#pragma once

#include "scene/Scene.h"

namespace engine {

class SceneManager {
public:
    using SceneHandler = std::function<void(const Ref<Scene>&)>;

    /// The observer hears of each scene as it becomes the running one.
    explicit SceneManager(SceneHandler observer) : observer_(std::move(observer)) {}

    /// The design space, stretched over the whole surface.
    Vec2 screenSize() const { return screenSize_; }
    void setScreenSize(Vec2 size) { screenSize_ = size; }

    /// Both take effect at the frame's scene change. A push also runs the first scene.
    void push(Ref<Scene> scene);
    void replace(Ref<Scene> scene);
    /// What a finished transition calls, in place of `replace`, with its incoming scene.
    void setHandOver(SceneHandler handOver) { handOver_ = std::move(handOver); }
    void handOver(const Ref<Scene>& scene);

    Scene* running() const { return running_.get(); }
    bool changePending() const { return !stack_.empty() && stack_.back() != running_; }
    /// False while paused, during a transition, and once another scene is on its way.
    bool takesInput() const;
    /// Whether the node is in the running scene but won't be on the screen once the change under way, and
    /// the transition it leads to, are done.
    bool leaving(const Node& node) const;

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }

    /// Marks the start of a frame: no timer set from now on fires in it.
    void beginFrame() { frameStart_ = TimerList::newest(); }
    /// Actions, timers, then the scene change.
    void advance(double seconds);

private:
    void collect(const Ref<Node>& node);
    void changeScene();

    SceneHandler observer_;
    SceneHandler handOver_;
    Vec2 screenSize_{};
    std::vector<Ref<Scene>> stack_;
    Ref<Scene> running_;
    bool paused_ = false;
    TimerList::Serial frameStart_ = 0;
    std::vector<Ref<Node>> live_;
};

/// The running engine's scene manager.
SceneManager& sceneManager();

} // namespace engine
