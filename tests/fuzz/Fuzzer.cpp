// The libFuzzer harness of the file readers. The variable READER says which one gets the input.
#include "particles/Particle.h"
#include "platform/PropertyList.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "scene/BitmapFont.h"
#include "skeleton/Atlas.h"
#include "skeleton/Pose.h"
#include "skeleton/SkeletonData.h"
#include "skeleton/Track.h"

#include <cstdlib>
#include <stdexcept>

using namespace engine;

namespace {

const Transform identity(1);

/// The input is an atlas, a zero byte and the JSON.
void fuzzSkeleton(std::string_view bytes)
{
    // Without a zero byte, split is npos: the atlas gets the whole input, and since npos + 1 wraps
    // round to 0, so does the JSON.
    const std::size_t split = bytes.find('\0');
    const Atlas atlas = Atlas::parse(bytes.substr(0, split));
    const SkeletonData data = SkeletonData::parse(bytes.substr(split + 1), atlas, 1);
    // One null texture per page, so that drawing finds an entry for a page index without needing a
    // GL context.
    const std::vector<std::shared_ptr<Texture>> pages(atlas.pages.size());
    // A single pose goes through all skins and animations, so whatever one leaves behind is there
    // for the next.
    Pose pose(data.rig);
    Batch batch;
    for (const auto& [skin, attachments] : data.rig.skins) {
        pose.setSkin(skin);
        for (const auto& [name, animation] : data.animations) {
            Track track;
            track.queue(animation, false);
            track.queue(animation, true);
            // The steps add up to 0, 0.4, 0.8 and 2.3 durations. The last one runs past the end of
            // the first entry and into the looping one.
            for (const float share : {0.0f, 0.4f, 0.4f, 1.5f}) {
                track.advance(animation.duration * share);
                pose.apply(animation, track.time());
                // Bones are placed from the pose just applied, and bounds and drawing come after
                // that.
                pose.placeBones();
                pose.bounds();
                batch.reset({});
                pose.draw(batch, identity, Tint(1), pages);
            }
        }
    }
}

void fuzzAtlas(std::string_view bytes)
{
    Atlas atlas = Atlas::parse(bytes);
    // No picture is loaded, so the pages get a made-up size. It has to be there before stray
    // regions are set aside, and onPage then runs on the regions that remain.
    for (Atlas::Page& page : atlas.pages)
        page.size = {64, 32};
    atlas.setAsideStrayRegions();
    for (const auto& [name, region] : atlas.regions)
        atlas.onPage(region, {1, 1});
}

void fuzzPropertyList(std::string_view bytes)
{
    const Emitter emitter = Emitter::read(PropertyList::parse(bytes));
    // A fixed seed makes the same input take the same path again, which a found crash needs to be
    // repeatable.
    seedRandom(1);
    Particle particle(emitter);
    Batch batch;
    // Drawing comes before the first advance, so the initial state is covered too. The limit of 20
    // steps of 0.1 ends particles that would live long or for ever.
    for (int frame = 0; frame < 20 && !particle.dead(); ++frame) {
        particle.draw(batch, identity, nullptr, emitter.blend);
        particle.advance(emitter, 0.1f);
    }
}

void fuzzFont(std::string_view bytes)
{
    BitmapFont font = BitmapFont::parse(bytes);
    std::map<int, Vec2> pageSizes;
    for (const auto& [page, file] : font.pages())
        pageSizes[page] = {64, 32};
    font.dropStrayCharacters(pageSizes);
    // The input doubles as the text to lay out, cut to 200 bytes to keep a run short. Every letter
    // must lie on a known page after the stray ones are dropped; abort turns a breach into a crash
    // that libFuzzer reports.
    for (const BitmapFont::Letter& letter : font.layOut(bytes.substr(0, 200)).letters) {
        if (!font.pages().contains(letter.page))
            std::abort();
    }
}

void fuzzSettings(std::string_view bytes)
{
    Settings settings;
    for (const auto& [key, value] : Settings::parse(bytes)) {
        // Stored as text and read back as numbers, so that the conversion meets arbitrary strings.
        settings.storeString(key, value);
        settings.getInt(key);
        settings.getFloat(key);
    }
}

const std::map<std::string, void (*)(std::string_view)> readers = {
    {"skeleton", fuzzSkeleton}, {"atlas", fuzzAtlas},       {"plist", fuzzPropertyList},
    {"font", fuzzFont},         {"settings", fuzzSettings},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const char* name = std::getenv("READER");
    // Looked up once per process. An unknown or unset READER makes at() throw std::out_of_range
    // outside the try block, so the run ends instead of fuzzing nothing.
    static const auto reader = readers.at(name ? name : "");
    try {
        // std::runtime_error is the one accepted way to refuse input. Other exceptions, such as
        // std::out_of_range or std::bad_alloc, escape and count as a find.
        reader({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        // Refusing the input is what a reader should do.
    }
    return 0;
}
