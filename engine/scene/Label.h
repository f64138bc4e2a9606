// A node that shows a text, centred on its position.
#pragma once

#include "scene/Node.h"

namespace engine {

class Label : public Node {
public:
    /// UTF-8.
    const std::string& text() const { return text_; }

protected:
    explicit Label(std::string text) : text_(std::move(text)) {}

private:
    std::string text_;
};

} // namespace engine
