// A line of text in a bitmap font.
#pragma once

#include "scene/Label.h"

namespace engine {

class Texture;

class BitmapLabel : public Label {
public:
    /// A font that can't be loaded leaves the label blank and without size.
    BitmapLabel(std::string text, const std::string& fontFile);

private:
    struct Quad {
        Ref<Texture> texture;
        Rect rect;
        Rect uv;
    };

    void draw(Batch& batch, const Transform& toScreen) const override;

    std::vector<Quad> quads_;
};

} // namespace engine
