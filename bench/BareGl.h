// The yardstick: what plain GL and the PNG decoder cost for the same work, with none of the game around them.
#pragma once

#include "render/Batch.h"

#include <string>

/// Draws one batch again and again from a buffer that is filled once.
class BareDrawing {
public:
    explicit BareDrawing(const engine::Batch& batch);
    void draw() const;

private:
    struct Call {
        unsigned texture;
        engine::Batch::Draw draw;
    };

    unsigned program_ = 0;
    unsigned buffer_ = 0;
    std::vector<Call> calls_;
};

void decodeAndUpload(const std::string& path);
