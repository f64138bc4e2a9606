// A scene that shows the way from the running scene to another. Both live on meanwhile, deaf to input.
#pragma once

#include "scene/Scene.h"

namespace engine {

class Transition : public Scene {
public:
    Transition(float duration, Ref<Scene> incoming);

    /// Called by the scene manager as this becomes the running scene. The incoming scene starts hidden.
    void begin(Ref<Scene> outgoing);
    /// The scene that it leads to.
    const Scene* incoming() const { return incoming_.get(); }

protected:
    /// Starts the transition's actions. Both scenes are children at z 0.
    virtual void enter() = 0;

    float duration() const { return duration_; }
    /// Hides the outgoing scene and shows the incoming one.
    void swapScenes();
    /// Puts the incoming scene in the transition's place in the next frame.
    void finish();

private:
    void handOver();

    float duration_;
    Ref<Scene> incoming_;
    Scene* outgoing_ = nullptr;
};

/// The plain fade through black.
class FadeTransition : public Transition {
public:
    using Transition::Transition;

private:
    void enter() override;
};

} // namespace engine
