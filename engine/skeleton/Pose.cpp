/*
 * Computes where a skeleton's bones stand, then turns the attachment that each slot shows into
 * vertices to measure or draw. Resets copy the set-up values, apply overwrites those that an
 * animation has at that time, and placeBones turns the local placements into skeleton space, so
 * bounds and draw see bone changes only after it. Both call shape for slot after slot, and it
 * refills the shared vertices_, so even these const methods must not run at the same time on one
 * pose.
 */
#include "skeleton/Pose.h"

#include <GLES2/gl2.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {
namespace {

/// The parent's transform without what the bone doesn't inherit.
Transform inherited(const Transform& parent, const Bone& bone)
{
    Placement kept;
    // The angle comes from the parent's x axis and the scale from the lengths of its axes. A
    // length has no sign, so a negative scale comes out positive. The position stays 0 because
    // placeBones sets it separately.
    if (bone.inheritsRotation)
        kept.rotation = glm::degrees(std::atan2(parent[0].y, parent[0].x));
    if (bone.inheritsScale)
        kept.scale = {glm::length(Vec2(parent[0])), glm::length(Vec2(parent[1]))};
    return kept.transform();
}

} // namespace

Pose::Pose(const Rig& rig)
    : rig_(&rig), attachments_(rig.placeholderCount), placements_(rig.bones.size()), bones_(rig.bones.size()),
      slots_(rig.slots.size())
{
    // Since reserve never shrinks, this ends with room for the largest attachment, and shape
    // needn't allocate.
    for (const Attachment& attachment : rig.attachments)
        vertices_.reserve(attachment.uvs.size());
    dress("default");
    resetBones();
    resetSlots();
    placeBones();
}

bool Pose::setSkin(const std::string& name)
{
    if (!rig_->skins.contains(name))
        return false;
    // Cleared first, or placeholders that neither skin below fills would keep the old skin's
    // attachments. The default goes on before the named skin, which overrides it.
    std::ranges::fill(attachments_, nullptr);
    dress("default");
    dress(name);
    return true;
}

void Pose::dress(const std::string& skin)
{
    if (const auto found = rig_->skins.find(skin); found != rig_->skins.end()) {
        for (const auto& [placeholder, attachment] : found->second)
            attachments_[placeholder] = &rig_->attachments[attachment];
    }
}

void Pose::resetBones()
{
    std::ranges::transform(rig_->bones, placements_.begin(), &Bone::placement);
}

void Pose::resetSlots()
{
    std::ranges::transform(rig_->slots, slots_.begin(), [](const Slot& slot) {
        return SlotPose{slot.placeholder, slot.tint};
    });
    // An empty order makes draw follow the rig's own order of slots.
    drawOrder_ = {};
}

void Pose::apply(const Animation& animation, float time)
{
    // A timeline with nothing at this time leaves the value from the reset or from an earlier
    // animation.
    const auto sample = [time](const auto& timelines, auto use) {
        for (const auto& timeline : timelines) {
            if (const auto moment = timeline.at(time))
                use(timeline.target, *moment);
        }
    };
    // Starts from the set-up value, not the current one, so a later animation replaces an earlier
    // one instead of adding to it: set-up 30 and a mixed 15 give 45 either way.
    sample(animation.rotations, [&](std::size_t bone, const auto& angle) {
        placements_[bone].rotation = rig_->bones[bone].placement.rotation + angle.mixed();
    });
    sample(animation.translations, [&](std::size_t bone, const auto& offset) {
        placements_[bone].position = rig_->bones[bone].placement.position + offset.mixed();
    });
    sample(animation.scales, [&](std::size_t bone, const auto& factor) {
        placements_[bone].scale = rig_->bones[bone].placement.scale * factor.mixed();
    });
    sample(animation.placeholders,
           [&](std::size_t slot, const auto& placeholder) { slots_[slot].placeholder = *placeholder.from; });
    sample(animation.tints, [&](std::size_t slot, const auto& tint) { slots_[slot].tint = tint.mixed(); });
    // Comes after the placeholders, since a deformation is taken only if its slot now shows that
    // very attachment. One for another skin's attachment is passed over.
    sample(animation.deformations, [&](std::size_t index, const auto& deformation) {
        const Attachment& attachment = rig_->attachments[index];
        SlotPose& slot = slots_[attachment.slot];
        if (attachments_[slot.placeholder] == &attachment)
            slot.deformation = deformation;
    });
    // The span only views the order, so the storage behind it must last until resetSlots or
    // another order replaces it.
    if (const auto order = animation.drawOrder.at(time))
        drawOrder_ = *order->from;
}

void Pose::placeBones()
{
    // Parents come earlier in the list, so their transforms already belong to this pose.
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        const Bone& bone = rig_->bones[index];
        const Transform local = placements_[index].transform();
        if (!bone.parent) {
            bones_[index] = local;
        } else if (bone.inheritsRotation && bone.inheritsScale) {
            bones_[index] = bones_[*bone.parent] * local;
        } else {
            bones_[index] = inherited(bones_[*bone.parent], bone) * local;
            // The origin still goes through the parent's full transform, so the bone stays
            // attached: under an unscaled parent at (10, 0) turned by 90 degrees, a bone at (5, 0)
            // starts at (10, 5) even without inheriting the turn.
            bones_[index][2] = bones_[*bone.parent] * local[2];
        }
    }
}

const Attachment* Pose::shape(const SlotPose& slot) const
{
    const Attachment* attachment = attachments_[slot.placeholder];
    if (!attachment)
        return nullptr;
    vertices_.clear();
    for (const Vec2 uv : attachment->uvs)
        vertices_.push_back({.uv = uv});
    // Offsets go by influence, not by vertex, and are added in the bone's space before its
    // transform. Weights of 0.75 and 0.25 on transformed x of 10 and 20 give 12.5; the weights are
    // not normalised here.
    for (std::size_t index = 0; index < attachment->influences.size(); ++index) {
        auto [vertex, bone, position, weight] = attachment->influences[index];
        if (const auto& moment = slot.deformation)
            position +=
                glm::mix(moment->from->offsetOf(index), moment->to->offsetOf(index), moment->progress);
        vertices_[vertex].position += transformed(bones_[bone], position) * weight;
    }
    // Scales multiply down a chain of bones, so even moderate ones can overflow.
    const bool sane = std::ranges::all_of(vertices_, [](const Vertex& vertex) {
        // NaN fails this comparison as well as infinity, so either one hides the whole attachment.
        return std::abs(vertex.position.x) + std::abs(vertex.position.y) < 1e9f;
    });
    return sane ? attachment : nullptr;
}

Rect Pose::bounds() const
{
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const SlotPose& slot : slots_) {
        if (!shape(slot))
            continue;
        for (const Vertex& vertex : vertices_) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
    }
    // With nothing shown, low is still infinity and high minus infinity, which gives the empty
    // rectangle.
    return low.x <= high.x ? Rect{low, high - low} : Rect{};
}

void Pose::draw(Batch& batch, const Transform& toScreen, Tint tint,
                std::span<const std::shared_ptr<Texture>> pages) const
{
    for (std::size_t place = 0; place < slots_.size(); ++place) {
        const std::size_t slot = drawOrder_.empty() ? place : drawOrder_[place];
        const Attachment* attachment = shape(slots_[slot]);
        if (!attachment)
            continue;
        const Tint straight = glm::clamp(tint * slots_[slot].tint * attachment->tint, 0.0f, 1.0f);
        // Premultiplied by alpha and rounded: straight (1, 0.5, 0, 0.5) gives the bytes (128, 64,
        // 0, 128). The clamp above keeps the results within a byte.
        const glm::u8vec4 bytes(Tint(glm::vec3(straight), 1) * straight.a * 255.0f + 0.5f);
        for (Vertex& vertex : vertices_) {
            // Overwriting in place does no harm, because shape rebuilds the vertices for the next
            // slot.
            vertex.position = transformed(toScreen, vertex.position);
            vertex.color = {bytes.r, bytes.g, bytes.b, bytes.a};
        }
        batch.addTriangles(pages[attachment->page].get(), vertices_, attachment->triangles,
                           rig_->slots[slot].additive ? Blend{GL_ONE, GL_ONE} : Blend{});
    }
}

} // namespace engine
