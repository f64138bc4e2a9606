// A GL context that needs no display, and pictures of what was drawn in it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace rehearse {

struct Screenshot {
    int width = 0;
    int height = 0;
    /// RGBA, bottom row first.
    std::vector<std::uint8_t> pixels;

    /// Red, green and blue at that point, y up.
    std::array<int, 3> at(int x, int y) const;
    /// As a PNG, into a folder that must be there already. Whatever fails, the file keeps what it held, no
    /// part of the picture is left, and CantWrite names the file and tells why.
    void save(const std::filesystem::path& file) const;
    /// As a JPEG of that quality, 1 to 100, in the same way.
    void saveJpeg(const std::filesystem::path& file, int quality) const;
};

/// A picture that could not be saved.
struct CantWrite : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws CantWrite, as saving there would, where the file's folder is not there, so that a program can
/// find a mistyped path before it draws.
void checkFolderOf(const std::filesystem::path& file);

class OffscreenContext {
public:
    /// Makes the context current. Throws std::runtime_error if the machine has no GL.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    /// Ends a frame as a window's swap would: returns once what was drawn is on the surface.
    void finishFrame() const;
    Screenshot read() const;

private:
    int width_;
    int height_;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};

} // namespace rehearse
