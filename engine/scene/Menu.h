// Picture buttons that act when the finger that went down on them lifts.
#pragma once

#include "scene/Layer.h"
#include "scene/Sprite.h"

namespace engine {

class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem&)>;

    MenuItem(const std::string& file, int tag, Callback callback)
        : Sprite(file), tag_(tag), callback_(std::move(callback))
    {}

    int tag() const { return tag_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void activate() { callback_(*this); }

private:
    int tag_;
    Callback callback_;
    bool enabled_ = true;
};

/// Holds items as its children. It is served before any layer, and keeps a finger that began on an item.
class Menu : public Layer {
public:
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    /// The item that would take a touch at that point of the screen, or null.
    MenuItem* itemAt(Vec2 touch) const;

private:
    bool enabled_ = true;
};

} // namespace engine
