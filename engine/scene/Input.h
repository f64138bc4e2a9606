// Touches and the back key on their way from the host to the layers of the running scene.
#pragma once

#include "scene/Geometry.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace engine {

class Menu;
class Node;
class SceneManager;

enum class TouchPhase { began, moved, ended, cancelled };

class Input {
public:
    /// Any thread may queue. The point is in surface pixels from the top-left corner.
    void queueTouch(TouchPhase phase, long finger, Vec2 pixel);
    void queueBackKey();

    void deliver(const SceneManager& scenes, Vec2 surfaceSize);

private:
    struct Touch {
        TouchPhase phase;
        long finger;
        Vec2 point;
    };

    bool offerToMenus(const Touch& touch, Node& scene);

    std::mutex mutex_;
    /// An entry without a touch is the back key.
    std::vector<std::optional<Touch>> queue_;
    /// The menu that each finger began on, for the fingers that did.
    std::map<long, std::weak_ptr<Menu>> claims_;
};

} // namespace engine
