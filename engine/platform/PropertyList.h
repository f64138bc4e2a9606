// The root dictionary of an XML property list.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class PropertyList {
public:
    /// Reports an asset that is missing or damaged.
    static std::optional<PropertyList> load(const std::string& name);
    /// Throws std::runtime_error with the reason.
    static PropertyList parse(std::string_view xml);

    bool has(const std::string& key) const;

    /// Each gives an empty value, or the fallback, for a key that is absent or of another kind.
    std::string text(const std::string& key) const;
    float number(const std::string& key, float fallback = 0) const;
    /// The items of an array; each one that is not a string is empty.
    std::vector<std::optional<std::string>> strings(const std::string& key) const;

    /// Whether the file refers to the character 0, as `&#0;` does, which ends the string that holds it:
    /// what follows it there is lost.
    bool refersToNul() const { return refersToNul_; }

private:
    bool refersToNul_ = false;
    std::map<std::string, std::string> values_;
    std::map<std::string, std::vector<std::optional<std::string>>> arrays_;
};

} // namespace engine
