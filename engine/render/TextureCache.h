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
    /// Lets go of every texture: those that no node holds are freed, the others go with their nodes.
    void clear() { held_.clear(); }

private:
    std::unordered_map<std::string, std::shared_ptr<Texture>> held_;
    /// A level is built while the last one still shows, so their common backdrops needn't be decoded again.
    std::unordered_map<std::string, std::weak_ptr<Texture>> alive_;
};

/// The running engine's cache.
TextureCache& textureCache();

} // namespace engine
