// One action on a node that can be stopped or replaced without disturbing the node's other actions.
#pragma once

#include "Prelude.h"

namespace pellowen {

class Track {
public:
    /// Takes the place of the action that was last played on this track.
    void play(Node* node, Action action)
    {
        stop();
        node_ = node;
        handle_ = node->run(std::move(action));
    }

    void stop()
    {
        if (node_)
            node_->stop(handle_);
    }

private:
    Node* node_ = nullptr;
    ActionHandle handle_{};
};

} // namespace pellowen
