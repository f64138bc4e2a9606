// Whole files, read and replaced. Each function throws std::runtime_error with the reason.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Refuses anything but a regular file: a pipe or a device might never end.
std::string readFile(const std::filesystem::path& file);

/// Whenever the process dies, the file holds either its old bytes or the new ones. Makes missing folders.
/// The new bytes go first to a draft beside the file, its name followed by ".new": processes that save the
/// same file take turns at it, and a draft left by one that was killed is taken over by the next.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);
/// Removes the draft of the file that a killed writer left, unless another process is saving it right now.
void discardDraft(const std::filesystem::path& file);

} // namespace engine
