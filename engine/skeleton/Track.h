// Animations that play one after another.
#pragma once

#include "skeleton/Animation.h"

namespace engine {

class Track {
public:
    void queue(const Animation& animation, bool looped) { entries_.push_back({&animation, looped}); }
    /// A looped animation gives way at the end of a round; the last one that isn't looped holds its end.
    void advance(float seconds);

    /// At least one animation must have been queued.
    const Animation& animation() const { return *entries_.front().animation; }
    float time() const { return time_; }

private:
    struct Entry {
        const Animation* animation;
        bool looped;
    };

    std::vector<Entry> entries_;
    float time_ = 0;
};

} // namespace engine
