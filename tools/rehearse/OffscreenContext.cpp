#include "OffscreenContext.h"

#include "platform/File.h"
#include "platform/Quote.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <stb_image_write.h>

#include <string>

namespace rehearse {
namespace {

// The picture is encoded whole before the file is touched: stb's own file writer never looks at what a write
// returns, and leaves a file cut short on a full disk.
void append(void* bytes, void* data, int size)
{
    static_cast<std::string*>(bytes)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

[[noreturn]] void failToWrite(const std::filesystem::path& file, const std::string& reason)
{
    throw CantWrite("can't write " + engine::quote(file.string()) + ": " + reason);
}

void saveFile(const std::filesystem::path& file, bool encoded, std::string_view bytes)
{
    const auto fail = [&](const std::string& reason) { failToWrite(file, reason); };
    if (!encoded)
        fail("the picture could not be encoded");
    // A program may have looked before it drew, but the folder may have gone since.
    checkFolderOf(file);
    bool written = false;
    try {
        // Nothing waits on a picture as a frame waits on the settings: another writer may take its time.
        written = engine::replaceFile(file, bytes, {.wait = std::chrono::seconds(2)});
    } catch (const std::runtime_error& error) {
        fail(error.what());
    }
    if (!written)
        fail("another program is writing it");
}

} // namespace

void checkFolderOf(const std::filesystem::path& file)
{
    // Told as it was typed, where a save would only give the system's reason.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    if (std::error_code error; !std::filesystem::is_directory(folder, error))
        failToWrite(file, "there is no folder " + engine::quote(folder.string()));
}

std::array<int, 3> Screenshot::at(int x, int y) const
{
    const std::size_t first = 4 * (static_cast<std::size_t>(y) * width + x);
    return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2)};
}

void Screenshot::save(const std::filesystem::path& file) const
{
    std::string png;
    stbi_flip_vertically_on_write(1);
    const int encoded = stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), 4 * width);
    saveFile(file, encoded != 0, png);
}

void Screenshot::saveJpeg(const std::filesystem::path& file, int quality) const
{
    std::string jpeg;
    stbi_flip_vertically_on_write(1);
    const int encoded = stbi_write_jpg_to_func(append, &jpeg, width, height, 4, pixels.data(), quality);
    saveFile(file, encoded != 0, jpeg);
}

OffscreenContext::OffscreenContext(int width, int height)
    : width_(width), height_(height),
      display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr))
{
    const std::array wanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_RED_SIZE, 8,
        EGL_NONE};
    const std::array size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const std::array version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint found = 0;
    if (eglInitialize(display_, nullptr, nullptr) &&
        eglChooseConfig(display_, wanted.data(), &config, 1, &found) && found == 1) {
        surface_ = eglCreatePbufferSurface(display_, config, size.data());
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version.data());
    }
    if (!surface_ || !context_ || !eglMakeCurrent(display_, surface_, surface_, context_))
        throw std::runtime_error("There is no OpenGL ES 2 here; install libegl-mesa0 and libgl1-mesa-dri.");
}

OffscreenContext::~OffscreenContext()
{
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

void OffscreenContext::finishFrame() const
{
    // A pbuffer's swap does nothing, and until a frame ends the software driver holds on to what it was given
    // to draw: a run that drew every frame grew past a gigabyte in half a minute. A flush, all that a swap
    // promises, still lets the driver queue many frames ahead, each holding memory of its own; waiting for
    // each keeps one in flight.
    glFinish();
}

Screenshot OffscreenContext::read() const
{
    Screenshot shot{width_, height_, std::vector<std::uint8_t>(std::size_t{4} * width_ * height_)};
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    return shot;
}

} // namespace rehearse
