// Reads the bones, slots and skins of a skeleton file, and knows their names for the animations' sake.
#pragma once

#include "skeleton/Atlas.h"
#include "skeleton/Json.h"
#include "skeleton/Rig.h"

namespace engine {

/// Everything here throws std::runtime_error for bad data or an unknown name.
class RigReader {
public:
    RigReader(const Json& file, const Atlas& atlas, float scale);

    const Rig& rig() const { return rig_; }
    std::size_t bone(const std::string& name) const;
    std::size_t slot(const std::string& name) const;
    /// A name that no skin fills shows nothing.
    Placeholder placeholder(std::size_t slot, const std::string& name) const;
    std::size_t attachment(const std::string& skin, std::size_t slot, const std::string& name) const;

private:
    void readBone(const Json& json, float scale);
    void readSlot(const Json& json);
    Skin readSkin(const Json& json, const Atlas& atlas, float scale);

    Rig rig_;
    std::map<std::string, std::size_t> bones_;
    std::map<std::string, std::size_t> slots_;
    std::map<std::pair<std::size_t, std::string>, Placeholder> placeholders_;
};

} // namespace engine
