#include "platform/Settings.h"

#include "platform/File.h"
#include "platform/Log.h"
#include "platform/Number.h"
#include "platform/Quote.h"

#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// A save takes well under a millisecond: waiting longer for another program's would hold up the frame.
constexpr auto longestWait = std::chrono::milliseconds(3);
// Values that another program's save held back are tried again this often, in game seconds, never waiting.
constexpr double retryInterval = 1.0;

// Keys are attributes, since they need not be valid element names.
std::string toXml(const Settings::Values& values)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("settings");
    for (const auto& [key, value] : values) {
        pugi::xml_node entry = root.append_child("entry");
        entry.append_attribute("key") = key.c_str();
        entry.append_attribute("value") = value.c_str();
    }
    std::ostringstream xml;
    document.save(xml, "  ");
    return std::move(xml).str();
}

} // namespace

Settings::Settings(std::filesystem::path file) : file_(std::move(file))
{
    if (file_.empty())
        return;
    try {
        const Way way(file_);
        discardDraft(way);
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(way.target(), error);
        // Only ENOENT and ENOTDIR say that nothing is there; a look-up that fails otherwise tells nothing.
        if (status.type() == std::filesystem::file_type::none) {
            leaveAlone(error.message().c_str());
            return;
        }
        if (!std::filesystem::exists(status))
            return;
        if (!std::filesystem::is_regular_file(status)) {
            logError("Settings won't be saved: %s is not a file", quote(file_.string()).c_str());
            file_.clear();
            return;
        }
        // Only a file that was read whole and doesn't parse is damaged, and one far too large to be a
        // settings file, which was always set aside. One that can't be read whole, such as another user's
        // private file or one that another program keeps writing anew, is theirs as it is: set aside, it
        // would be replaced by one that holds this writer's values alone, and at this writer's mode.
        std::string text;
        try {
            text = readFile(way.target(), Reading::whole);
        } catch (const FileTooLarge& error) {
            setAside(way.target(), error.what());
            return;
        } catch (const std::runtime_error& error) {
            leaveAlone(error.what());
            return;
        }
        try {
            values_ = parse(text);
        } catch (const std::runtime_error& error) {
            setAside(way.target(), error.what());
        }
    } catch (const LookUpFailed& error) {
        // What can't be looked up may hide the file, which a save would replace unread.
        leaveAlone(error.what());
    } catch (const std::runtime_error&) {
        // Nothing on a way that can't be taken is read: the first save says why. Should the way open later
        // in the run, a file found there then was never read, and is left alone.
        unread_ = true;
    }
}

Settings::~Settings()
{
    if (!unsaved_)
        return;
    flush(longestWait);
    if (unsaved_ && othersTurn_)
        logError("The latest settings are not saved in %s: another program was saving it till the end",
                 quote(file_.string()).c_str());
}

Settings::Values Settings::parse(std::string_view xml)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size()); !result)
        throw std::runtime_error(result.description());
    const pugi::xml_node root = document.child("settings");
    if (!root)
        throw std::runtime_error("not a settings file");

    Values values;
    for (const pugi::xml_node entry : root.children()) {
        const pugi::xml_attribute key = entry.attribute("key");
        const pugi::xml_attribute value = entry.attribute("value");
        if (!key || !value)
            throw std::runtime_error("an entry lacks its key or its value");
        values[key.value()] = value.value();
    }
    return values;
}

bool Settings::getBool(const std::string& key) const
{
    return getString(key) == "true";
}

int Settings::getInt(const std::string& key) const
{
    return parseNumber<int>(getString(key)).value_or(0);
}

float Settings::getFloat(const std::string& key) const
{
    return parseNumber<float>(getString(key)).value_or(0);
}

std::string Settings::getString(const std::string& key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

void Settings::storeBool(const std::string& key, bool value)
{
    storeString(key, value ? "true" : "false");
}

void Settings::storeInt(const std::string& key, int value)
{
    storeString(key, std::to_string(value));
}

void Settings::storeFloat(const std::string& key, float value)
{
    storeString(key, formatNumber(value));
}

void Settings::storeString(const std::string& key, const std::string& value)
{
    const auto [entry, added] = values_.try_emplace(key, value);
    if (added || entry->second != value) {
        entry->second = value;
        unsaved_ = !file_.empty();
    }
    if (unsaved_)
        flush(othersTurn_ ? std::chrono::milliseconds(0) : longestWait);
}

void Settings::advance(double seconds)
{
    if (!unsaved_ || !othersTurn_)
        return;
    sinceTried_ += seconds;
    if (sinceTried_ >= retryInterval)
        flush(std::chrono::milliseconds(0));
}

void Settings::setAside(const std::filesystem::path& damaged, const char* reason)
{
    // What is set aside is the file that a link leads to: the link stays, and the next save goes through it.
    // The file that takes its place is as private as it was, and stays its owners'.
    newOwnership_ = ownershipOf(damaged);
    std::error_code error;
    std::string aside = damaged.string() + ".damaged";
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy)
        aside = damaged.string() + ".damaged-" + std::to_string(copy);

    // A look-up that fails, as on a failing disk, tells neither how private the file is nor whether a copy
    // set aside earlier is where this one would go, which the rename would replace.
    if (!newOwnership_ || error) {
        leaveAlone(reason);
        return;
    }
    std::filesystem::rename(damaged, aside, error);
    if (error)
        leaveAlone(reason);
    else
        logError("Can't read the settings in %s (%s); the file is kept as %s", quote(file_.string()).c_str(),
                 reason, quote(aside).c_str());
}

void Settings::leaveAlone(const char* reason)
{
    logError("Can't read the settings in %s (%s); the file is left alone and nothing is saved",
             quote(file_.string()).c_str(), reason);
    // For the rest of the run, the values stay in memory.
    file_.clear();
}

void Settings::flush(std::chrono::milliseconds wait)
{
    try {
        sinceTried_ = 0;
        const Way way(file_);
        if (unread_) {
            std::error_code error;
            if (std::filesystem::symlink_status(way.target(), error).type() !=
                std::filesystem::file_type::not_found) {
                unsaved_ = othersTurn_ = false;
                leaveAlone("the way to it was shut when the game started");
                return;
            }
            unread_ = false;
        }
        othersTurn_ = !replaceFile(way, toXml(values_),
                                   {.wait = wait, .makeFolders = true, .newOwnership = newOwnership_});
        unsaved_ = othersTurn_;
        if (othersTurn_ && !std::exchange(othersTurnReported_, true))
            logError("Another program is saving the settings in %s; they are kept and saved once it is done",
                     quote(file_.string()).c_str());
    } catch (const std::runtime_error& error) {
        othersTurn_ = false;
        if (!std::exchange(writeFailureReported_, true))
            logError("Can't save the settings in %s: %s", quote(file_.string()).c_str(), error.what());
    }
}

} // namespace engine
