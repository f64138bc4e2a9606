// The key-value store that outlives a run.
#pragma once

#include "platform/File.h"

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    using Values = std::map<std::string, std::string>;

    /// With an empty path the values stay in memory. A damaged file, one read whole that doesn't parse, is
    /// set aside under another name, and a draft that a killed run left beside it is removed. A file that
    /// can't be read whole, such as another user's private one, or that a look-up on its way fails to tell
    /// of, as on a failing disk, is left alone, as a line says: the values stay in memory, and nothing is
    /// saved in it. Nothing is read on a way that can't be taken, such as one through another user's link:
    /// the values stay in memory, and the first save says why; a file found there once the way opens is
    /// left alone, since it was never read.
    explicit Settings(std::filesystem::path file = {});
    /// Tries once more to save the values that are not saved yet.
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    /// Reads the text of a settings file. Throws std::runtime_error with the reason.
    static Values parse(std::string_view xml);

    /// A missing key reads as false, 0 or the empty string.
    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    /// Each write is flushed: the file is replaced atomically, unless nothing changed and nothing waits to be
    /// saved. A save never holds up the frame for more than a moment: while another program is saving the
    /// same file, the values stay in memory, and the next write or retry that finds the file free saves them
    /// all.
    void storeBool(const std::string& key, bool value);
    void storeInt(const std::string& key, int value);
    void storeFloat(const std::string& key, float value);
    void storeString(const std::string& key, const std::string& value);

    /// Moves on the game's clock: values that another program's save held back are tried again about once a
    /// second, without waiting, until they are saved.
    void advance(double seconds);

private:
    void setAside(const std::filesystem::path& damaged, const char* reason);
    /// Says why the file is neither read nor saved, and keeps the values in memory from then on.
    void leaveAlone(const char* reason);
    void flush(std::chrono::milliseconds wait);

    std::filesystem::path file_;
    Values values_;
    // The values hold what the file doesn't yet.
    bool unsaved_ = false;
    // The last save found another program saving the file, and won't wait for it again.
    bool othersTurn_ = false;
    bool othersTurnReported_ = false;
    bool writeFailureReported_ = false;
    // Game seconds since the last save was tried.
    double sinceTried_ = 0;
    // The way to the file couldn't be taken at the start, so nothing that lay at its end was read.
    bool unread_ = false;
    // The mode and owners of the damaged file that was set aside, for the file that the next save makes.
    std::optional<Ownership> newOwnership_;
};

/// The running engine's store.
Settings& settings();

} // namespace engine
