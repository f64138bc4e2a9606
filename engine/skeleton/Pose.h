// How one skeleton stands at one moment. Changing it allocates nothing.
#pragma once

#include "render/Batch.h"
#include "skeleton/Animation.h"

#include <memory>

namespace engine {

class Pose {
public:
    /// The set-up pose in the default skin. The rig must outlive it.
    explicit Pose(const Rig& rig);

    /// What the skin doesn't fill comes from the default one. False, and no change, for an unknown name.
    bool setSkin(const std::string& name);

    /// A pose is made by resetting, applying each animation, and then placing the bones.
    void resetBones();
    void resetSlots();
    void apply(const Animation& animation, float time);
    void placeBones();

    Rect bounds() const;
    void draw(Batch& batch, const Transform& toScreen, Tint tint,
              std::span<const std::shared_ptr<Texture>> pages) const;

private:
    struct SlotPose {
        Placeholder placeholder;
        Tint tint;
        std::optional<Between<Deformation>> deformation;
    };

    void dress(const std::string& skin);
    /// Fills `vertices_` with what the slot shows. Null when that is nothing.
    const Attachment* shape(const SlotPose& slot) const;

    const Rig* rig_;
    /// By placeholder.
    std::vector<const Attachment*> attachments_;
    std::vector<Placement> placements_;
    /// From each bone's space to the skeleton's.
    std::vector<Transform> bones_;
    std::vector<SlotPose> slots_;
    std::span<const std::uint16_t> drawOrder_;
    mutable std::vector<Vertex> vertices_;
};

} // namespace engine
