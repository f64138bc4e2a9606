// The timers of one node, at most one for each of its operations.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class TimerList {
public:
    /// The bits of a pointer to a member function.
    using Operation = std::array<std::uintptr_t, 2>;
    using Serial = unsigned long;

    struct Plan {
        static constexpr int endless = -1;
        float firstDelay = 0;
        float interval = 0;
        /// Runs after the first one.
        int repeats = endless;
    };

    /// An operation that already has a timer keeps it, with its due time, and takes only the interval.
    void add(Operation operation, std::function<void()> callback, Plan plan);
    void remove(Operation operation);
    void clear() { timers_.clear(); }

    /// The serial number of the newest timer of any node.
    static Serial newest();
    /// Counts down the timers up to `last`. Those after `settled` were set in this frame: they count
    /// its time, so that they end with the actions started beside them, but none fires in it.
    void advance(double seconds, Serial last, Serial settled);

private:
    struct Timer {
        Serial serial;
        Operation operation;
        std::function<void()> callback;
        double remaining;
        float interval;
        int repeats;
    };
    std::vector<Timer> timers_;
};

} // namespace engine
