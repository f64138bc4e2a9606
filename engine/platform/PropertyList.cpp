/*
 * Parses the XML with pugixml and sorts the root dictionary's entries into two maps, one for
 * arrays and one for the text of everything else. Parsing reports damage by throwing, which load
 * turns into a reported asset and an empty result. The getters only look things up, and numbers
 * are converted on each request.
 */
#include "platform/PropertyList.h"

#include "platform/Number.h"
#include "platform/ParseAsset.h"
#include "platform/Quote.h"

#include <pugixml.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::string scalarText(pugi::xml_node value)
{
    const std::string_view kind = value.name();
    // These elements carry their value in their name and have no text. As "1" and "0" they also
    // work with number.
    if (kind == "true" || kind == "false")
        return kind == "true" ? "1" : "0";
    return value.text().get();
}

/// Whether the XML holds a character reference to 0, such as `&#0;` or `&#x00;`.
bool holdsNulReference(std::string_view xml)
{
    for (std::size_t at = xml.find("&#"); at != std::string_view::npos; at = xml.find("&#", at + 2)) {
        std::string_view reference = xml.substr(at + 2);
        if (reference.starts_with('x') || reference.starts_with('X'))
            reference.remove_prefix(1);
        // In "&#x00;" the two zeros are followed by a semicolon, so it matches; "&#10;" has no
        // leading zero and "&#x0A;" goes on after its zero. The minimum keeps substr in range when
        // the text ends in zeros.
        const std::size_t zeros = std::min(reference.find_first_not_of('0'), reference.size());
        if (zeros > 0 && reference.substr(zeros).starts_with(';'))
            return true;
    }
    return false;
}

} // namespace

std::optional<PropertyList> PropertyList::load(const std::string& name)
{
    return parseAsset(name, parse);
}

PropertyList PropertyList::parse(std::string_view xml)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(result.description());
    const pugi::xml_node root = document.child("plist").child("dict");
    if (!root)
        throw std::runtime_error("not a property list with a root dictionary");

    PropertyList list;
    list.refersToNul_ = holdsNulReference(xml);
    for (const pugi::xml_node keyNode : root.children("key")) {
        const std::string key = keyNode.text().get();
        const pugi::xml_node value = keyNode.next_sibling();
        const std::string_view kind = value.name();
        // The name is empty when nothing follows the last key, and is "key" when two keys stand in
        // a row.
        if (kind.empty() || kind == "key")
            throw std::runtime_error("the key " + quote(key) + " has no value");

        if (kind == "array") {
            std::vector<std::optional<std::string>> items;
            for (const pugi::xml_node item : value.children()) {
                // Other kinds still take a place, so that positions hold: a string, an integer and
                // a string give three items, the middle one empty.
                if (std::string_view(item.name()) == "string")
                    items.emplace_back(item.text().get());
                else
                    items.emplace_back();
            }
            // A repeated key replaces the earlier value of the same sort.
            list.arrays_[key] = std::move(items);
        } else {
            list.values_[key] = scalarText(value);
        }
    }
    return list;
}

bool PropertyList::has(const std::string& key) const
{
    return values_.contains(key) || arrays_.contains(key);
}

std::string PropertyList::text(const std::string& key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

float PropertyList::number(const std::string& key, float fallback) const
{
    // An absent key or an array gives empty text, which doesn't parse and so yields the fallback,
    // as does "2.5x".
    return parseNumber<float>(text(key)).value_or(fallback);
}

std::vector<std::optional<std::string>> PropertyList::strings(const std::string& key) const
{
    const auto found = arrays_.find(key);
    return found == arrays_.end() ? std::vector<std::optional<std::string>>() : found->second;
}

} // namespace engine
