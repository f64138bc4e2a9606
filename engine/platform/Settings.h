// The key-value store that outlives a run.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    using Values = std::map<std::string, std::string>;

    /// With an empty path the values stay in memory. A damaged file is set aside under another name, and a
    /// draft that a killed run left beside it is removed.
    explicit Settings(std::filesystem::path file = {});

    /// Reads the text of a settings file. Throws std::runtime_error with the reason.
    static Values parse(std::string_view xml);

    /// A missing key reads as false, 0 or the empty string.
    bool getBool(const std::string& key) const;
    int getInt(const std::string& key) const;
    float getFloat(const std::string& key) const;
    std::string getString(const std::string& key) const;

    /// Each write is flushed: the file is replaced atomically, unless nothing changed.
    void storeBool(const std::string& key, bool value);
    void storeInt(const std::string& key, int value);
    void storeFloat(const std::string& key, float value);
    void storeString(const std::string& key, const std::string& value);

private:
    void setAside(const char* reason);
    void flush();

    std::filesystem::path file_;
    Values values_;
    bool writeFailureReported_ = false;
};

/// The running engine's store.
Settings& settings();

} // namespace engine
