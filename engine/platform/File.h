// Whole files, read and replaced. Each function throws std::runtime_error with the reason.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Refuses anything but a regular file: a pipe or a device might never end.
std::string readFile(const std::filesystem::path& file);

/// Whenever the process dies, the file holds either its old bytes or the new ones. Makes missing folders.
void replaceFile(const std::filesystem::path& file, std::string_view bytes);

} // namespace engine
