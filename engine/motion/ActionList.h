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
    /// Advances the actions up to `last`; those that call-backs start meanwhile wait for the next frame.
    void advance(double seconds, ActionHandle last);

private:
    struct Running;
    std::vector<std::shared_ptr<Running>> running_;
};

} // namespace engine
