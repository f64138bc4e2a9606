/*
 * Builds a label's quads once, in the constructor, and only tints them when drawing. The font is
 * parsed, checked against the sizes of its loaded pages, used for the layout and then let go,
 * while the quads hold on to their textures.
 */
#include "scene/BitmapLabel.h"

#include "platform/ParseAsset.h"
#include "render/Batch.h"
#include "render/Texture.h"
#include "render/TextureCache.h"
#include "scene/BitmapFont.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile) : Label(std::move(text))
{
    std::optional<BitmapFont> font = parseAsset(fontFile, BitmapFont::parse);
    if (!font)
        return;
    std::map<int, Vec2> pageSizes;
    for (const auto& [page, file] : font->pages())
        if (const Ref<Texture> texture = textureCache().get(file))
            pageSizes[page] = texture->size();
    if (const std::vector<std::string> strays = font->dropStrayCharacters(pageSizes); !strays.empty())
        reportAssetFlaw(fontFile, "these characters lie outside their page, so they are left out", strays);
    // The parameter was moved into the base class, so the text is read back from there.
    const BitmapFont::Line line = font->layOut(this->text());
    for (const auto& [page, source, position] : line.letters) {
        const Ref<Texture> texture = textureCache().get(font->pages().at(page));
        if (!texture) {
            // One missing page blanks the whole label, and returning here leaves its size unset.
            quads_.clear();
            return;
        }
        // Pixels become fractions of the page: 64 on a page 256 wide gives 0.25.
        const Rect uv{source.origin / texture->size(), source.size / texture->size()};
        quads_.push_back({texture, {position, source.size}, uv});
    }
    setSize(line.size);
}

void BitmapLabel::draw(Batch& batch, const Transform& toScreen) const
{
    if (opacity() == 0)
        return;
    const VertexColor tint = premultiplied(color(), opacity());
    for (const Quad& quad : quads_)
        batch.addQuad(quad.texture.get(), toScreen, quad.rect, quad.uv, tint);
}

} // namespace engine
