// What the engine asks of a game.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    /// Sets the screen size and pushes the first scene.
    virtual bool startUp() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

} // namespace engine
