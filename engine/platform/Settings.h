// The key-value store that outlives a run.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace engine {

class Settings {
public:
    /// With an empty path the values stay in memory.
    explicit Settings(std::filesystem::path file = {});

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
    std::filesystem::path file_;
    std::map<std::string, std::string> values_;
};

/// The running engine's store.
Settings& settings();

} // namespace engine
