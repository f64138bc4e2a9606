/*
 * Wraps a parsed document in views that check the kind of a value when it is read. Null passes
 * these checks and stands for absent, so chained lookups through missing members end in fallbacks
 * or empty lists rather than errors. Views share ownership of the document, so a part may outlive
 * the view it came from.
 */
#include "skeleton/Json.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr double largestNumber = 1e7;

void expect(bool met, const char* kind, const nlohmann::json& value)
{
    if (!met && !value.is_null())
        throw std::runtime_error(std::string("expected ") + kind + ", found " + value.type_name());
}

} // namespace

Json Json::parse(std::string_view text)
{
    try {
        return Json(std::make_shared<const nlohmann::json>(nlohmann::json::parse(text)));
    } catch (const nlohmann::json::parse_error& error) {
        throw std::runtime_error("the JSON is malformed at byte " + std::to_string(error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // Parsing itself raises this for a number too large for a double, such as 1e999.
        throw std::runtime_error("a number is out of range");
    }
}

Json::operator bool() const
{
    return !value_->is_null();
}

bool Json::isText() const
{
    return value_->is_string();
}

Json Json::operator[](const char* key) const
{
    // Static because the views returned for absent members point at it and may outlast this call.
    static const nlohmann::json missing;
    expect(value_->is_object(), "an object", *value_);
    const auto found = value_->find(key);
    return part(found == value_->end() ? missing : *found);
}

std::vector<Json> Json::items() const
{
    expect(value_->is_array(), "an array", *value_);
    std::vector<Json> items;
    items.reserve(value_->size());
    for (const nlohmann::json& item : *value_)
        items.push_back(part(item));
    return items;
}

std::vector<std::pair<std::string, Json>> Json::members() const
{
    expect(value_->is_object(), "an object", *value_);
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& member : value_->items())
        members.emplace_back(member.key(), part(member.value()));
    return members;
}

std::string Json::text(const std::string& fallback) const
{
    expect(value_->is_string(), "a string", *value_);
    return *this ? value_->get<std::string>() : fallback;
}

bool Json::flag(bool fallback) const
{
    // Numbers serve as flags too, nonzero being true. The fallback passes through number() as 1 or
    // 0, and a string throws there.
    return value_->is_boolean() ? value_->get<bool>() : number(fallback ? 1 : 0) != 0;
}

float Json::number(float fallback) const
{
    expect(value_->is_number(), "a number", *value_);
    if (!*this)
        return fallback;
    const auto number = value_->get<double>();
    // Checked while still a double, before the narrowing to float. The fallback is returned
    // unchecked.
    if (std::abs(number) > largestNumber)
        throw std::runtime_error("a number is out of range");
    return static_cast<float>(number);
}

std::vector<float> Json::numbers() const
{
    std::vector<float> numbers;
    // A null inside the array reads as 0, so the later numbers keep their positions.
    for (const Json& item : items())
        numbers.push_back(item.number());
    return numbers;
}

} // namespace engine
