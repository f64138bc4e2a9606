// A skeleton's bones, slots and skins, in their set-up pose.
#pragma once

#include "scene/Geometry.h"

#include <glm/vec4.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Red, green, blue and straight alpha, from 0 to 1.
using Tint = glm::vec4;

struct Placement {
    Transform transform() const;

    Vec2 position{};
    /// Degrees, anticlockwise, unlike a node's.
    float rotation = 0;
    Vec2 scale{1, 1};
};

struct Bone {
    /// Always an earlier bone.
    std::optional<std::size_t> parent;
    Placement placement;
    bool inheritsRotation = true;
    bool inheritsScale = true;
};

/// Stands for a slot together with an attachment's name; each skin may put its own attachment there.
using Placeholder = std::size_t;
inline constexpr Placeholder noPlaceholder = 0;

struct Slot {
    std::size_t bone = 0;
    Placeholder placeholder = noPlaceholder;
    Tint tint{1};
    bool additive = false;
};

/// A picture on triangles. A region, and a mesh without weights, hang wholly on their slot's bone.
struct Attachment {
    struct Influence {
        std::size_t vertex;
        std::size_t bone;
        /// In the bone's space.
        Vec2 position;
        float weight;
    };

    std::size_t slot = 0;
    std::size_t page = 0;
    Tint tint{1};
    /// One for each vertex.
    std::vector<Vec2> uvs;
    std::vector<Influence> influences;
    std::vector<std::uint16_t> triangles;
};

/// The index of the attachment for each placeholder that the skin fills.
using Skin = std::map<Placeholder, std::size_t>;

struct Rig {
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<Attachment> attachments;
    std::map<std::string, Skin> skins;
    /// Counts `noPlaceholder` too.
    std::size_t placeholderCount = 1;
};

} // namespace engine
