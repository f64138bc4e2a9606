// A screen-sized node, placed by its lower-left corner, that can take touches and the back key.
#pragma once

#include "scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    Layer();

    /// Both are off at first.
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool backKeyEnabled() const { return backKeyEnabled_; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }

    /// Every enabled layer hears of every finger, parents first. The points are on the screen, y up.
    virtual void touchBegan(Vec2 /*touch*/) {}
    virtual void touchMoved(Vec2 /*touch*/) {}
    virtual void touchEnded(Vec2 /*touch*/) {}
    virtual void backKeyPressed() {}

private:
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

/// A layer filled with its colour. At opacity 0 it serves as a group, a pivot and a hit box.
class ColorLayer : public Layer {
public:
    ColorLayer(Vec2 size, Color color, int opacity);

private:
    void draw(Batch& batch, const Transform& toScreen) const override;
};

} // namespace engine
