/*
 * Reads the bones, slots and skins of a skeleton file into a rig, and keeps maps from names to
 * indices for the lookups. The order of reading follows the dependences: slots name bones, skins
 * name slots, and a slot's initial attachment needs the placeholders that the skins create. A
 * placeholder is numbered by slot and attachment name, apart from any skin, so changing skins
 * leaves the slots' placeholders valid.
 */
#include "skeleton/RigReader.h"

#include "skeleton/AttachmentReader.h"
#include "skeleton/Fields.h"

namespace engine {
namespace {

constexpr std::size_t mostBonesOrSlots = 1000;

} // namespace

RigReader::RigReader(const Json& file, const Atlas& atlas, float scale)
{
    const std::vector<Json> bones = file["bones"].items();
    const std::vector<Json> slots = file["slots"].items();
    // A missing list reads as empty, so this also catches a file without "bones". Slots may be
    // missing.
    if (bones.empty())
        throw std::runtime_error("the skeleton has no bones");
    if (bones.size() > mostBonesOrSlots || slots.size() > mostBonesOrSlots)
        throw std::runtime_error("the skeleton has too many bones or slots");

    for (const Json& bone : bones)
        readBone(bone, scale);
    for (const Json& slot : slots)
        readSlot(slot);
    for (const auto& [name, skin] : file["skins"].members())
        rig_.skins[name] = readSkin(skin, atlas, scale);
    // Waits for the skins, as readSkin fills placeholders_. A name that no skin has gives
    // noPlaceholder, and the slot starts empty.
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        rig_.slots[slot].placeholder = placeholder(slot, slots[slot]["attachment"].text());
}

std::size_t RigReader::bone(const std::string& name) const
{
    return named(bones_, name, "bone");
}

std::size_t RigReader::slot(const std::string& name) const
{
    return named(slots_, name, "slot");
}

Placeholder RigReader::placeholder(std::size_t slot, const std::string& name) const
{
    const auto found = placeholders_.find({slot, name});
    return found == placeholders_.end() ? noPlaceholder : found->second;
}

std::size_t RigReader::attachment(const std::string& skin, std::size_t slot, const std::string& name) const
{
    const Skin& filled = named(rig_.skins, skin, "skin");
    // An unknown name gives noPlaceholder, which readSkin never fills because its numbers start at
    // 1, so that case throws below too.
    const auto found = filled.find(placeholder(slot, name));
    if (found == filled.end())
        throw std::runtime_error("unknown attachment " + quote(name));
    return found->second;
}

void RigReader::readBone(const Json& json, float scale)
{
    Bone read{.placement = readPlacement(json, scale),
              .inheritsRotation = json["inheritRotation"].flag(true),
              .inheritsScale = json["inheritScale"].flag(true)};
    // Only earlier bones are known yet, which rules out cycles.
    if (const Json parent = json["parent"])
        read.parent = named(bones_, parent.text(), "parent bone");
    // Entered after the parent lookup, so a bone can't name itself as parent. The size before
    // push_back is the new bone's index. For a repeated name emplace keeps the first bone.
    bones_.emplace(json["name"].text(), rig_.bones.size());
    rig_.bones.push_back(read);
}

void RigReader::readSlot(const Json& json)
{
    slots_.emplace(json["name"].text(), rig_.slots.size());
    rig_.slots.push_back({.bone = bone(json["bone"].text()),
                          .tint = readTint(json),
                          .additive = json["additive"].flag(false) || json["blend"].text() == "additive"});
}

Skin RigReader::readSkin(const Json& json, const Atlas& atlas, float scale)
{
    Skin skin;
    for (const auto& [slotName, attachments] : json.members()) {
        const std::size_t index = slot(slotName);
        for (const auto& [name, fields] : attachments.members()) {
            std::optional<Attachment> attachment = readAttachment(fields, name, index, rig_, atlas, scale);
            if (!attachment)
                continue;
            // A second skin with the same slot and name reuses the number: "hat" on slot 2 can be
            // placeholder 1 in two skins, which map it to attachments 0 and 5. Skipped bounding
            // boxes get no number.
            const auto [entry, isNew] = placeholders_.try_emplace({index, name}, rig_.placeholderCount);
            if (isNew)
                ++rig_.placeholderCount;
            skin[entry->second] = rig_.attachments.size();
            rig_.attachments.push_back(std::move(*attachment));
        }
    }
    return skin;
}

} // namespace engine
