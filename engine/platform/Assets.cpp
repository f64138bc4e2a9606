/*
 * Reads assets by name from one folder and reports what is wrong with them without repeating
 * itself. The folder, the observer and the records of past reports live in one shared object,
 * reached through assetFolder(). A read that throws std::runtime_error becomes a report and an
 * empty optional.
 */
#include "platform/Assets.h"

#include "platform/File.h"
#include "platform/Log.h"
#include "platform/Quote.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace engine {
namespace {

struct AssetFolder {
    std::filesystem::path path;
    BadAssetObserver observer;
    std::set<std::string> reported;
    std::set<std::pair<std::string, std::string>> flaws;
};

AssetFolder& assetFolder()
{
    static AssetFolder instance;
    return instance;
}

bool staysInside(const std::string& name)
{
    const std::filesystem::path path = name;
    // A null character would end the name early for the system's file calls. Whole steps are
    // compared, so "a..b" passes while "a/../b" is refused, even though it would stay inside.
    return name.find('\0') == std::string::npos && path.is_relative() &&
           std::none_of(path.begin(), path.end(), [](const auto& step) { return step == ".."; });
}

} // namespace

void setAssetFolder(std::filesystem::path folder, BadAssetObserver observer)
{
    // Replaces the whole object, so recorded flaws are forgotten along with the reported files.
    assetFolder() = {std::move(folder), std::move(observer), {}};
}

std::optional<std::string> readAsset(const std::string& name)
{
    if (!staysInside(name)) {
        reportBadAsset(name, "the name leads out of the asset folder");
        return std::nullopt;
    }
    try {
        return readFile(assetFolder().path / name);
    } catch (const std::runtime_error& error) {
        reportBadAsset(name, error.what());
        return std::nullopt;
    }
}

void reportBadAsset(const std::string& name, const std::string& reason)
{
    AssetFolder& folder = assetFolder();
    // Keyed by name alone: a later report with another reason is dropped.
    if (!folder.reported.insert(name).second)
        return;
    logError("Can't use the asset %s: %s", quote(name).c_str(), reason.c_str());
    if (folder.observer)
        folder.observer(printable(name));
}

void reportAssetFlaw(const std::string& name, const std::string& flaw, const std::vector<std::string>& places)
{
    if (!assetFolder().flaws.emplace(name, flaw).second)
        return;
    // Five places a to e give ": a, b, c and 2 more"; an empty list adds nothing.
    constexpr std::size_t placesNamed = 3;
    std::string where;
    for (std::size_t index = 0; index < std::min(places.size(), placesNamed); ++index)
        where += (index == 0 ? ": " : ", ") + places[index];
    if (places.size() > placesNamed)
        where += " and " + std::to_string(places.size() - placesNamed) + " more";
    logError("In the asset %s, %s%s", quote(name).c_str(), flaw.c_str(), where.c_str());
}

} // namespace engine
