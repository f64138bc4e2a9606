// Which of its two shapes a mouth, a beak or a pair of lips shows next.
#pragma once

namespace pellowen {

class MouthState {
public:
    void restart() { first_ = true; }

    /// True when it is the first shape's turn, which it is at every other call.
    bool takeTurn()
    {
        first_ = !first_;
        return !first_;
    }

private:
    bool first_ = true;
};

} // namespace pellowen
