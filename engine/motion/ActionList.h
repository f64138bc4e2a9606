// The actions that one node is running, in the order in which they were started.
#pragma once

#include "motion/Action.h"

#include <vector>

namespace engine {

class ActionList {
public:
    ActionList() = default;
    ActionList(const ActionList&) = delete;
    ActionList& operator=(const ActionList&) = delete;
    ~ActionList() { stopAll(); }

    ActionHandle add(Node& node, Action action);
    void stop(ActionHandle handle);
    void stopAll();
    int count() const { return static_cast<int>(running_.size()); }

    /// The handle of the newest action of any node.
    static ActionHandle newest();
    /// Advances the actions up to `last`; those that call-backs start meanwhile count from the next frame.
    void advance(double seconds, ActionHandle last);
    /// Begins the actions after `after` up to `last` with none of their time gone: their first steps
    /// show at once, and their time counts from the next frame.
    void begin(ActionHandle after, ActionHandle last);

private:
    struct Running;
    /// Advances the actions after `done` up to `last`.
    void run(ActionHandle done, ActionHandle last, double seconds);
    std::vector<std::shared_ptr<Running>> running_;
};

} // namespace engine
