// The flat folder of asset files.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using BadAssetObserver = std::function<void(const std::string& name)>;

/// Also forgets which files were reported.
void setAssetFolder(std::filesystem::path folder, BadAssetObserver observer = {});

/// The file's bytes. Reports a file that can't be read, or a name that leads out of the folder.
std::optional<std::string> readAsset(const std::string& name);

/// Logs the name and the reason and tells the observer, once for each file. The observer is given the
/// name as it is printed.
void reportBadAsset(const std::string& name, const std::string& reason);

/// Logs what is wrong with a file that is used all the same, once for each file and flaw. A flaw found in
/// several places, such as keys, is one line that names the first few places and counts the rest.
void reportAssetFlaw(const std::string& name, const std::string& flaw,
                     const std::vector<std::string>& places = {});

} // namespace engine
