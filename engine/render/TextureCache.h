// The pictures that have been loaded, by file name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Texture;

class TextureCache {
public:
    /// Null when the picture can't be loaded.
    std::shared_ptr<Texture> get(const std::string& file);
    /// Frees the textures that no node holds and forgets the rest; nodes keep theirs.
    void clear() { textures_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
};

/// The running engine's cache.
TextureCache& textureCache();

} // namespace engine
