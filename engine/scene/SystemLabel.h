// A line of text in one of the machine's fonts. It touches no font until it is measured or seen.
#pragma once

#include "scene/Label.h"
#include "scene/SystemFont.h"

namespace engine {

class Texture;

class SystemLabel : public Label {
public:
    /// A font that is not installed falls back to one that is.
    SystemLabel(std::string text, std::string fontName, float size)
        : Label(std::move(text)), font_{std::move(fontName), size}
    {}

    /// Lies around the origin, so that placing the label needs no measuring.
    Rect bounds() const override;

private:
    void draw(Batch& batch, const Transform& toScreen) const override;

    SystemFont font_;
    mutable std::optional<Vec2> extent_;
    mutable std::optional<Ref<Texture>> texture_;
};

} // namespace engine
