// A picture for drawing. It goes to GL when first drawn, and again after the context was lost.
#pragma once

#include "render/Image.h"
#include "scene/Geometry.h"

#include <functional>
#include <memory>

namespace engine {

class Texture {
public:
    /// Makes the pixels anew, so that they needn't be kept in memory beside GL's copy.
    using Source = std::function<std::optional<Image>()>;

    /// Null when the source gives no picture.
    static std::shared_ptr<Texture> create(std::string name, Source source);

    Texture(std::string name, Source source, Image image);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    const std::string& name() const { return name_; }
    Vec2 size() const { return size_; }

    /// An image without pixels gives a texture to draw into.
    void bind();
    /// Valid once bound.
    unsigned glName() const { return glName_; }
    /// Every texture's GL copy went with the context.
    static void forgetContext();

private:
    std::string name_;
    Source source_;
    Vec2 size_;
    std::optional<Image> waiting_;
    unsigned glName_ = 0;
    unsigned context_ = 0;
};

} // namespace engine
