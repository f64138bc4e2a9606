/*
 * Turns the JSON of one animation into timelines that name their bones, slots and attachments by
 * index. The RigReader resolves the names, so the rig must be read first. Each kind of timeline
 * hands readKeys a function for its values, while readKeys itself handles times, curves and the
 * animation's duration. Translations and mesh offsets are multiplied by the scale; angles and
 * scale factors are not. Malformed keys throw, so no half-read animation is returned.
 */
#include "skeleton/AnimationReader.h"

#include "skeleton/Fields.h"

#include <cmath>

namespace engine {
namespace {

Curve readCurve(const Json& json)
{
    // A curve that is absent, or any text but "stepped", counts as linear.
    if (!json || json.isText())
        return {json.text() == "stepped" ? Curve::Kind::stepped : Curve::Kind::linear};
    const std::vector<float> points = json.numbers();
    if (points.size() != 4)
        throw std::runtime_error("a curve is not four numbers");
    // The numbers are two control points: 0.25, 0, 0.75, 1 gives (0.25, 0) and (0.75, 1).
    return {Curve::Kind::bezier, {points[0], points[1]}, {points[2], points[3]}};
}

/// The slots that the key names move by their offsets; the others fill the gaps in their set-up order.
DrawOrder readDrawOrder(const Json& key, const RigReader& rig)
{
    const std::vector<Json> moves = key["offsets"].items();
    if (moves.empty())
        return {};
    // Marks a place not yet filled, so no slot may have this index.
    constexpr std::uint16_t gap = 0xffff;
    const std::size_t count = rig.rig().slots.size();
    DrawOrder order(count, gap);
    std::vector<bool> moved(count);
    for (const Json& move : moves) {
        const std::size_t slot = rig.slot(move["slot"].text());
        // An offset counts from the slot's set-up place, not from where earlier moves have left
        // it.
        const std::size_t place =
            checkedIndex(static_cast<float>(slot) + move["offset"].number(), count, "a draw order");
        // Besides catching bad data, this keeps the gaps equal in number to the unmoved slots,
        // which the filling below depends on.
        if (moved[slot] || order[place] != gap)
            throw std::runtime_error("a draw order uses a slot or a place twice");
        moved[slot] = true;
        order[place] = static_cast<std::uint16_t>(slot);
    }
    // With four slots and slot 0 moved by 2, the order starts as gap, gap, 0, gap and ends as 1,
    // 2, 0, 3. While a gap remains, so does an unmoved slot, so next stays in range.
    std::uint16_t next = 0;
    for (std::uint16_t& slot : order) {
        if (slot != gap)
            continue;
        while (moved[next])
            ++next;
        slot = next++;
    }
    return order;
}

// Good for one animation, since read moves the result out; hence it can be called only on an
// rvalue. The rig is held by reference and must outlive the reader.
class AnimationReader {
public:
    AnimationReader(const RigReader& rig, float scale) : rig_(rig), scale_(scale) {}

    Animation read(const Json& json) &&
    {
        for (const auto& [bone, timelines] : json["bones"].members())
            readBone(rig_.bone(bone), timelines);
        for (const auto& [slot, timelines] : json["slots"].members())
            readSlot(rig_.slot(slot), timelines);
        // The deformations may stand under either key, nested by skin, slot and mesh.
        for (const auto& [skin, slots] : json[json["ffd"] ? "ffd" : "deform"].members()) {
            for (const auto& [slot, meshes] : slots.members()) {
                for (const auto& [mesh, keys] : meshes.members())
                    readMesh(rig_.attachment(skin, rig_.slot(slot), mesh), keys);
            }
        }
        // There is just one draw order, so its target is a plain 0. It is read even when absent,
        // which leaves a timeline without keys.
        animation_.drawOrder = readKeys<DrawOrder>(0, json[json["draworder"] ? "draworder" : "drawOrder"],
                                                   [&](const Json& key) { return readDrawOrder(key, rig_); });
        return std::move(animation_);
    }

private:
    template <class Value>
    Timeline<Value> readKeys(std::size_t target, const Json& keys, auto readValue)
    {
        Timeline<Value> timeline{target};
        // Starting at 0 also rejects a negative first time. Equal times pass, so two keys may
        // share a moment.
        float latest = 0;
        for (const Json& key : keys.items()) {
            const float time = key["time"].number();
            if (time < latest)
                throw std::runtime_error("the keys of a timeline are out of order");
            latest = time;
            // Values are read strictly in key order, which the running angle in readBone needs.
            timeline.keys.push_back({time, readValue(key), readCurve(key["curve"])});
        }
        // The animation lasts until the latest key of all its timelines.
        animation_.duration = std::max(animation_.duration, latest);
        return timeline;
    }

    template <class Value>
    void add(std::vector<Timeline<Value>>& timelines, std::size_t target, const Json& keys, auto readValue)
    {
        if (keys)
            timelines.push_back(readKeys<Value>(target, keys, readValue));
    }

    void readBone(std::size_t bone, const Json& timelines)
    {
        // Each angle is taken within half a turn of the one before, so that the bone turns the short way.
        add(animation_.rotations, bone, timelines["rotate"], [angle = 0.0f](const Json& key) mutable {
            // Keys of 350 and 10 become -10 and 10, a turn of 20 degrees. The sum isn't wrapped,
            // so 0, 120, 240, 360 stays a full turn.
            return angle += std::remainder(key["angle"].number() - angle, 360.0f);
        });
        add(animation_.translations, bone, timelines["translate"],
            [&](const Json& key) { return Vec2(key["x"].number(), key["y"].number()) * scale_; });
        // A missing factor reads as 1, which leaves that axis at its set-up size.
        add(animation_.scales, bone, timelines["scale"],
            [](const Json& key) { return Vec2(key["x"].number(1), key["y"].number(1)); });
    }

    void readSlot(std::size_t slot, const Json& timelines)
    {
        add(animation_.placeholders, slot, timelines["attachment"],
            [&](const Json& key) { return rig_.placeholder(slot, key["name"].text()); });
        add(animation_.tints, slot, timelines["color"], readTint);
    }

    void readMesh(std::size_t attachment, const Json& keys)
    {
        // Each influence has an x and a y.
        const std::size_t numberCount = 2 * rig_.rig().attachments[attachment].influences.size();
        add(animation_.deformations, attachment, keys, [&](const Json& key) {
            Deformation deformation{checkedIndex(key["offset"].number(), numberCount, "a deformation"),
                                    key["vertices"].numbers()};
            // A mesh of four influences has 8 numbers: a run of 2 from 6 just fits, and one of 3
            // throws.
            if (deformation.start + deformation.run.size() > numberCount)
                throw std::runtime_error("a deformation is longer than its mesh");
            for (float& number : deformation.run)
                number *= scale_;
            return deformation;
        });
    }

    const RigReader& rig_;
    float scale_;
    Animation animation_;
};

} // namespace

Animation readAnimation(const Json& json, const std::string& name, const RigReader& rig, float scale)
{
    Animation animation = AnimationReader(rig, scale).read(json);
    animation.name = name;
    return animation;
}

} // namespace engine
