// The real game on the stock pack, driven as `rehearse` drives it, with a record of its events.
#pragma once

#include "Prelude.h"
#include "Rehearsal.h"

#include <gmock/gmock.h>

/// Each one starts from the values that the process-wide variables have at load.
class Game {
public:
    /// Empty `assets` means the stock pack.
    explicit Game(rehearse::Options options = {});

    rehearse::Rehearsal* operator->() { return &*rehearsal_; }

    /// The class of the layer of the scene that last became the running one.
    std::string sceneName() const;
    /// The running scene's layer: a screen, a play mode or a lone animal.
    static engine::Layer& layer();
    /// The first node in the running scene of that class, or showing that picture; null if none is.
    static engine::Node* find(const std::string& classOrFile);
    /// Taps the middle of that node's box on the screen.
    void tapOn(const std::string& classOrFile);

    /// The names in the events of that kind, such as the files of "effect", since `forget`.
    std::vector<std::string> heard(const std::string& kind) const;
    const std::vector<rehearse::Event>& events() const { return events_; }
    void forget() { events_.clear(); }

private:
    std::vector<rehearse::Event> events_;
    std::string sceneName_;
    std::optional<rehearse::Rehearsal> rehearsal_;
};

/// That node and all below it, parents first.
std::vector<engine::Node*> subtree(engine::Node& root);
engine::Rect screenBox(const engine::Node& node);
