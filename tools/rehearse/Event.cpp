/*
 * Writes an event as one JSON object whose keys keep the order in which they are set. An event
 * with a root has that node described with all its descendants, by recursion; the others carry a
 * name instead.
 */
#include "Event.h"

#include "scene/Label.h"
#include "scene/Sprite.h"

#include <nlohmann/json.hpp>

namespace rehearse {
namespace {

using Json = nlohmann::ordered_json;

/// Keeps the noise of single precision out of the report.
double rounded(double value)
{
    // Adding 0.0 turns a negative zero into a plain one: -0.00001 becomes -0.1, rounds to -0 and
    // would be printed as -0.0.
    return std::round(value * 1e4) / 1e4 + 0.0;
}

Json describe(const engine::Node& node)
{
    Json json{{"class", node.className()}};
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&node))
        json["file"] = sprite->file();
    if (const auto* label = dynamic_cast<const engine::Label*>(&node))
        json["text"] = label->text();
    const engine::Rect box = engine::transformed(node.toScreen(), node.bounds());
    // The empty array keeps the children last, and gives a leaf the key too.
    json.update(
        {{"x", rounded(node.position().x)},
         {"y", rounded(node.position().y)},
         {"anchor", {rounded(node.anchor().x), rounded(node.anchor().y)}},
         {"z", node.z()},
         {"rotation", rounded(node.rotation())},
         {"scaleX", rounded(node.scale().x)},
         {"scaleY", rounded(node.scale().y)},
         {"visible", node.visible()},
         {"opacity", node.opacity()},
         {"actions", node.actionCount()},
         {"box", {rounded(box.origin.x), rounded(box.origin.y), rounded(box.size.x), rounded(box.size.y)}},
         {"children", Json::array()}});
    for (const auto& child : node.children())
        json["children"].push_back(describe(*child));
    return json;
}

} // namespace

std::string toJson(const Event& event)
{
    Json json{{"t", rounded(event.t)}, {"event", event.kind}};
    if (event.root)
        json["root"] = describe(*event.root);
    else
        json[event.kind == "scene" ? "name" : "file"] = event.name;
    if (event.kind == "effect" || event.kind == "music")
        json["loop"] = event.loop;
    // The indent of -1 keeps the object on one line. Bytes that are not UTF-8 are replaced, where
    // the default handler would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace rehearse
