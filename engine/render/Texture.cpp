/*
 * Keeps a picture's pixels only until GL has them. Creation runs the source once, for the size and
 * the first pixels, and the first bind uploads and drops them. Each texture notes the context it
 * was uploaded in, so once a new context is counted, the next bind runs the source again and
 * uploads under a new name.
 */
#include "render/Texture.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// Counts the GL contexts. A name from an earlier one may by now belong to another texture.
unsigned currentContext = 1;

} // namespace

std::shared_ptr<Texture> Texture::create(std::string name, Source source)
{
    std::optional<Image> image = source();
    return image ? std::make_shared<Texture>(std::move(name), std::move(source), std::move(*image)) : nullptr;
}

Texture::Texture(std::string name, Source source, Image image)
    : name_(std::move(name)), source_(std::move(source)), size_(image.width, image.height),
      waiting_(std::move(image))
{}

Texture::~Texture()
{
    if (context_ == currentContext)
        glDeleteTextures(1, &glName_);
}

void Texture::bind()
{
    if (context_ == currentContext) {
        glBindTexture(GL_TEXTURE_2D, glName_);
        return;
    }
    // If the source now fails, one clear pixel stands in, while size_ keeps the first picture's
    // size.
    if (!waiting_)
        waiting_ = source_().value_or(Image{1, 1, {0, 0, 0, 0}});

    context_ = currentContext;
    glGenTextures(1, &glName_);
    glBindTexture(GL_TEXTURE_2D, glName_);
    // GL's default minifying filter needs mipmaps, and none are made here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, waiting_->width, waiting_->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 waiting_->pixels.empty() ? nullptr : waiting_->pixels.data());
    waiting_.reset();
}

void Texture::forgetContext()
{
    ++currentContext;
}

} // namespace engine
