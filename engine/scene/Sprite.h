// A node that shows a picture.
#pragma once

#include "scene/Node.h"

namespace engine {

class Texture;

class Sprite : public Node {
public:
    Sprite() = default;
    /// A picture that can't be loaded leaves the sprite blank and without size.
    explicit Sprite(const std::string& file) { showWholePicture(file); }

    bool blank() const { return !texture_; }
    /// The current picture's name.
    std::string file() const;

    /// Swaps the picture and keeps the sprite's rectangle. One that can't be loaded changes nothing.
    void showPicture(const std::string& file);
    /// Swaps the picture and takes its size.
    void showWholePicture(const std::string& file);
    /// Flips the picture in place, left to right.
    void setMirrored(bool mirrored) { mirrored_ = mirrored; }

private:
    void draw(Batch& batch, const Transform& toScreen) const override;

    Ref<Texture> texture_;
    bool mirrored_ = false;
};

} // namespace engine
