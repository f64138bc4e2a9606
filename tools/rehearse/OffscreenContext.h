// A GL context that needs no display, and pictures of what was drawn in it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace rehearse {

struct Screenshot {
    int width = 0;
    int height = 0;
    /// RGBA, bottom row first.
    std::vector<std::uint8_t> pixels;

    /// Red, green and blue at that point, y up.
    std::array<int, 3> at(int x, int y) const;
    /// Throws std::runtime_error if the file can't be written.
    void save(const std::filesystem::path& file) const;
};

class OffscreenContext {
public:
    /// Makes the context current. Throws std::runtime_error if the machine has no GL.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    Screenshot read() const;

private:
    int width_;
    int height_;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace rehearse
