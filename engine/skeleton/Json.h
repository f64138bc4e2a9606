// A checked view of a JSON value. Whatever is not of the expected kind throws std::runtime_error.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Json {
public:
    static Json parse(std::string_view text);

    /// False for null and for a missing member, which read as empty or as the fallback.
    explicit operator bool() const;
    bool isText() const;

    Json operator[](const char* key) const;
    std::vector<Json> items() const;
    std::vector<std::pair<std::string, Json>> members() const;

    std::string text(const std::string& fallback = "") const;
    bool flag(bool fallback) const;
    /// Refuses an absurd magnitude, so that sums and casts are safe.
    float number(float fallback = 0) const;
    std::vector<float> numbers() const;

private:
    explicit Json(std::shared_ptr<const nlohmann::json> value) : value_(std::move(value)) {}
    Json part(const nlohmann::json& value) const { return Json({value_, &value}); }

    /// Shares the ownership of the whole document.
    std::shared_ptr<const nlohmann::json> value_;
};

} // namespace engine
