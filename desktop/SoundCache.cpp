/*
 * Decodes an effect on first use and keeps it in a list ordered by latest use, looked up by file
 * name. The byte count matches the sounds in the list, and the least recently used go once it
 * passes the capacity.
 */
#include "SoundCache.h"

#include "platform/Assets.h"
#include "platform/Mp3.h"

#include <algorithm>

namespace desktop {
namespace {

/// About a minute and a half of sound.
constexpr std::size_t capacityBytes = std::size_t{16} << 20;

Sound decode(const std::string& file)
{
    const std::optional<engine::Mp3> mp3 = engine::Mp3::load(file);
    if (!mp3)
        return nullptr;
    // Decodes the whole sound into a buffer of its own, so the MP3 bytes can go when this returns.
    Mix_Chunk* chunk =
        Mix_LoadWAV_RW(SDL_RWFromConstMem(mp3->bytes.data(), static_cast<int>(mp3->bytes.size())), 1);
    if (!chunk) {
        engine::reportBadAsset(file, Mix_GetError());
        return nullptr;
    }
    return {chunk, Mix_FreeChunk};
}

} // namespace

Sound SoundCache::get(const std::string& file)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& entry) { return entry.file == file; });
    if (found != entries_.end()) {
        entries_.splice(entries_.begin(), entries_, found);
        return found->sound;
    }

    Sound sound = decode(file);
    if (!sound)
        return nullptr;
    entries_.push_front({file, sound});
    bytes_ += sound->alen;
    // A sound larger than the whole capacity pushes out everything, itself included. The count is
    // then 0, which ends the loop, and the caller's share keeps the sound alive.
    while (bytes_ > capacityBytes) {
        bytes_ -= entries_.back().sound->alen;
        entries_.pop_back();
    }
    return sound;
}

} // namespace desktop
