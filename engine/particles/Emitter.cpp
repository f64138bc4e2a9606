/*
 * Turns the property list of a particle file into an `Emitter`. `read` pulls its numbers through a
 * `Fields`, which separates two kinds of trouble: an unreadable number is replaced by a default
 * and noted in `flaws`, while one out of range or an unknown blend factor throws. The particle
 * count and the picture have no default, so `read` throws without them.
 */
#include "particles/Emitter.h"

#include "particles/Unpack.h"
#include "platform/Number.h"
#include "platform/PropertyList.h"
#include "platform/Quote.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

constexpr float particleLimit = 10000;
// Bounds a number either way, which also keeps the conversion to int in `blendFactor` within
// range.
constexpr float largestNumber = 1e6f;

class Fields {
public:
    Fields(const PropertyList& list, std::vector<std::string>& flaws) : list_(list), flaws_(flaws) {}

    /// An absent key gives the fallback; so does a value that is no finite number, which is noted.
    float number(const std::string& key, float fallback = 0) const
    {
        const std::optional<float> value = given(key);
        if (!value) {
            if (list_.has(key))
                flaws_.push_back(quote(key) + " (" + quote(list_.text(key)) + " → " + formatNumber(fallback) +
                                 ')');
            return fallback;
        }
        if (std::abs(*value) > largestNumber)
            throw std::runtime_error(key + " is out of range");
        return *value;
    }
    std::optional<float> given(const std::string& key) const { return parseNumber<float>(list_.text(key)); }
    // Expects the variance under the same key with `Variance` added. The acceleration keys break
    // that pattern, so `read` spells them out.
    Varying<float> varying(const std::string& key) const { return {number(key), number(key + "Variance")}; }
    // The axis letter comes last of all, so the variance of `sourcePosition` is found under
    // `sourcePositionVariancex` and `sourcePositionVariancey`.
    Vec2 point(const std::string& key) const { return {number(key + 'x'), number(key + 'y')}; }
    glm::vec4 color(const std::string& key) const
    {
        return {number(key + "Red"), number(key + "Green"), number(key + "Blue"), number(key + "Alpha")};
    }
    unsigned blendFactor(const std::string& key, float fallback) const
    {
        const auto factor = static_cast<int>(number(key, fallback));
        // Zero and one stand apart from the other factors, which OpenGL ES numbers without a gap.
        if (factor != GL_ZERO && factor != GL_ONE &&
            (factor < GL_SRC_COLOR || factor > GL_SRC_ALPHA_SATURATE))
            throw std::runtime_error(key + " is no blend factor");
        return factor;
    }

private:
    // Only references are held, so the list and the flaws have to outlive this object.
    const PropertyList& list_;
    std::vector<std::string>& flaws_;
};

Blend readBlend(const Fields& fields)
{
    // Left as it is, GL_SRC_ALPHA would multiply by alpha a second time: half transparent white,
    // already stored as 0.5, would come out as 0.25.
    const unsigned source = fields.blendFactor("blendFuncSource", GL_ONE);
    // Our colours are already multiplied by their alpha.
    return {source == GL_SRC_ALPHA ? GL_ONE : source,
            fields.blendFactor("blendFuncDestination", GL_ONE_MINUS_SRC_ALPHA)};
}

} // namespace

Emitter Emitter::read(const PropertyList& list)
{
    std::vector<std::string> flaws;
    const Fields fields(list, flaws);
    // Without a count there is no emitter, so this one has no fallback.
    const std::optional<float> count = fields.given("maxParticles");
    if (!count)
        throw std::runtime_error(list.has("maxParticles") ? "maxParticles is not a finite number"
                                                          : "maxParticles is missing");
    // Checked before the conversion to a whole count, which drops the fraction: 10.7 becomes 10,
    // and the lower bound keeps 0.5 from becoming 0.
    if (*count < 1 || *count > particleLimit)
        throw std::runtime_error("maxParticles is out of range");

    // The initialisers run in the order written, so `flaws` has to stay behind every number that
    // is read, or later notes would go into a list already moved away. Any `emitterType` but 0
    // means radius, a missing duration means no end, and the radius runs from `maxRadius` to
    // `minRadius`.
    Emitter emitter{
        .kind = fields.number("emitterType") == 0 ? Kind::gravity : Kind::radius,
        .mostParticles = static_cast<std::size_t>(*count),
        .duration = fields.number("duration", -1),
        .position = {fields.point("sourcePosition"), fields.point("sourcePositionVariance")},
        .lifespan = fields.varying("particleLifespan"),
        .direction = fields.varying("angle"),
        .gravity = fields.point("gravity"),
        .speed = fields.varying("speed"),
        .radialAcceleration = {fields.number("radialAcceleration"), fields.number("radialAccelVariance")},
        .tangentialAcceleration = {fields.number("tangentialAcceleration"),
                                   fields.number("tangentialAccelVariance")},
        .startRadius = fields.varying("maxRadius"),
        .endRadius = fields.varying("minRadius"),
        .degreesPerSecond = fields.varying("rotatePerSecond"),
        .startSize = fields.varying("startParticleSize"),
        .endSize = fields.varying("finishParticleSize"),
        .startRotation = fields.varying("rotationStart"),
        .endRotation = fields.varying("rotationEnd"),
        .startColor = {fields.color("startColor"), fields.color("startColorVariance")},
        .endColor = {fields.color("finishColor"), fields.color("finishColorVariance")},
        .blend = readBlend(fields),
        .embeddedPicture = unpack(list.text("textureImageData")),
        .pictureFile = list.text("textureFileName"),
        .flaws = std::move(flaws),
    };
    // Some files embed a format that we don't read, and name a PNG beside it.
    if (!emitter.embeddedPicture.starts_with("\x89PNG"))
        emitter.embeddedPicture.clear();
    // An embedded picture in another format has been dropped by now, so it counts only if a file
    // is named as well.
    if (emitter.embeddedPicture.empty() && emitter.pictureFile.empty())
        throw std::runtime_error("it neither names nor embeds a PNG");
    return emitter;
}

} // namespace engine
