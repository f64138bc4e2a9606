// Reads the region and mesh attachments of a skeleton file.
#pragma once

#include "skeleton/Atlas.h"
#include "skeleton/Json.h"
#include "skeleton/Rig.h"

namespace engine {

/// Empty for a bounding box, which is never drawn. Throws std::runtime_error with the reason.
std::optional<Attachment> readAttachment(const Json& json, const std::string& name, std::size_t slot,
                                         const Rig& rig, const Atlas& atlas, float scale);

} // namespace engine
