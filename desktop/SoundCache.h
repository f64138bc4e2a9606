// The effects that were played last, kept decoded.
#pragma once

#include <SDL_mixer.h>
#include <list>
#include <memory>
#include <string>

namespace desktop {

/// Shared, so that an effect plays on after the cache has dropped it.
using Sound = std::shared_ptr<Mix_Chunk>;

class SoundCache {
public:
    /// Null for a file that is missing or damaged, which is reported.
    Sound get(const std::string& file);

private:
    struct Entry {
        std::string file;
        Sound sound;
    };

    /// The latest first.
    std::list<Entry> entries_;
    std::size_t bytes_ = 0;
};

} // namespace desktop
