// One property's keys in time, and the curves that lead from each to the next.
#pragma once

#include "scene/Geometry.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine {

struct Curve {
    enum class Kind { linear, stepped, bezier };

    /// How far the value has come when that fraction of the time has passed.
    float at(float fraction) const;

    Kind kind = Kind::linear;
    /// The inner control points of a Bézier curve from (0, 0) to (1, 1).
    Vec2 first{};
    Vec2 second{};
};

/// A moment between two keys.
template <class Value>
struct Between {
    const Value* from;
    const Value* to;
    float progress;

    Value mixed() const { return *from + (*to - *from) * progress; }
};

template <class Value>
struct Timeline {
    struct Key {
        float time;
        Value value;
        Curve curve;
    };

    /// Empty before the first key; the last one holds.
    std::optional<Between<Value>> at(float time) const
    {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
        if (next == keys.begin())
            return std::nullopt;
        const Key& key = *std::prev(next);
        if (next == keys.end())
            return {{&key.value, &key.value, 0}};
        return {{&key.value, &next->value, key.curve.at((time - key.time) / (next->time - key.time))}};
    }

    /// The index of the bone, slot or attachment that it drives.
    std::size_t target = 0;
    /// In order of time.
    std::vector<Key> keys;
};

} // namespace engine
