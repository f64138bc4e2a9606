/*
 * Builds the triangles of a region or mesh and ties their vertices to bones. Both readers give
 * texture coordinates as fractions of the untrimmed picture from its top-left corner, and
 * readAttachment then turns them into page coordinates through the atlas. That happens once, so
 * the page sizes must be known before reading. The rig must already hold its bones and slots,
 * which supply the slot's bone and the limit for bone indices.
 */
#include "skeleton/AttachmentReader.h"

#include "skeleton/Fields.h"

namespace engine {
namespace {

// Makes 65535 the highest vertex index, the most that a 16-bit triangle corner holds.
constexpr std::size_t mostVertices = 1 << 16;

/// The quad covers only what trimming left of the picture.
Attachment readRegion(const Json& json, const Atlas::Region& region, std::size_t bone, float scale)
{
    const Transform toBone = readPlacement(json, scale).transform();
    const Vec2 size(json["width"].number(region.untrimmedSize.x),
                    json["height"].number(region.untrimmedSize.y));
    Attachment quad{.triangles = {0, 1, 2, 2, 3, 0}};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // Counts from the bottom-left, as the trim does. With untrimmed 100x80, trim (10, 15) and
        // size 60x40, the first corner is (0.1, 0.1875); at the default size it lies (-40, -25)
        // from the picture's middle before scaling, and its flipped v is 0.8125.
        const Vec2 fraction = (region.trim + corner * region.size) / region.untrimmedSize;
        // The count of uvs is the index of the vertex whose uv is added just below, so this must
        // come first.
        quad.influences.push_back(
            {quad.uvs.size(), bone, transformed(toBone, (fraction - 0.5f) * size * scale), 1});
        quad.uvs.emplace_back(fraction.x, 1 - fraction.y);
    }
    return quad;
}

/// With weights, each vertex is a count and then that many of bone, x, y and weight; without, just x and y.
Attachment readMesh(const Json& json, std::size_t slotBone, std::size_t boneCount, float scale)
{
    const std::vector<float> uvs = json["uvs"].numbers();
    const std::vector<float> numbers = json["vertices"].numbers();
    const std::size_t vertexCount = uvs.size() / 2;
    if (vertexCount > mostVertices)
        throw std::runtime_error("a mesh has too many vertices");
    // No field tells the two layouts apart, but the lengths do: three plain vertices have 6
    // numbers, as many as the uvs, while three with one weight each have 15.
    const bool weighted = numbers.size() != uvs.size();
    std::size_t used = 0;
    const auto next = [&] {
        if (used == numbers.size())
            throw std::runtime_error("a mesh has too few vertices");
        return numbers[used++];
    };

    Attachment mesh;
    for (std::size_t vertex = 0; vertex < vertexCount; ++vertex) {
        mesh.uvs.emplace_back(uvs[2 * vertex], uvs[2 * vertex + 1]);
        const std::size_t count = weighted ? checkedIndex(next(), numbers.size(), "a count of weights") : 1;
        for (std::size_t influence = 0; influence < count; ++influence) {
            const std::size_t bone = weighted ? checkedIndex(next(), boneCount, "a weight's bone") : slotBone;
            // Read in separate statements because Vec2(next(), next()) would leave the order of
            // the two calls open.
            const float x = next();
            const float y = next();
            mesh.influences.push_back({vertex, bone, Vec2(x, y) * scale, weighted ? next() : 1});
        }
    }
    for (const float corner : json["triangles"].numbers())
        mesh.triangles.push_back(
            static_cast<std::uint16_t>(checkedIndex(corner, vertexCount, "a triangle's corner")));
    if (mesh.triangles.size() % 3 != 0)
        throw std::runtime_error("a mesh ends in the middle of a triangle");
    return mesh;
}

} // namespace

std::optional<Attachment> readAttachment(const Json& json, const std::string& name, std::size_t slot,
                                         const Rig& rig, const Atlas& atlas, float scale)
{
    const std::string type = json["type"].text("region");
    if (type == "boundingbox")
        return std::nullopt;
    const bool isMesh = type == "mesh" || type == "skinnedmesh" || type == "weightedmesh";
    if (!isMesh && type != "region")
        throw std::runtime_error("unknown type of attachment " + quote(type));

    // A bounding box has returned by now, so it needs no region in the atlas.
    const Atlas::Region& region = atlas.region(json["path"].text(json["name"].text(name)));
    const std::size_t bone = rig.slots[slot].bone;
    Attachment attachment =
        isMesh ? readMesh(json, bone, rig.bones.size(), scale) : readRegion(json, region, bone, scale);
    attachment.slot = slot;
    attachment.page = region.page;
    attachment.tint = readTint(json);
    for (Vec2& uv : attachment.uvs)
        uv = atlas.onPage(region, uv);
    return attachment;
}

} // namespace engine
