// The errors of system calls, thrown as std::runtime_error with their reason.
#pragma once

#include "platform/Quote.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace engine {

/// What the last system call that failed said.
inline std::error_code lastError()
{
    return {errno, std::generic_category()};
}

/// The reason alone, where it is about the file that the caller names.
[[noreturn]] inline void fail(std::error_code error)
{
    throw std::runtime_error(error.message());
}

/// Names what stopped the work, where that is not the file itself.
[[noreturn]] inline void failAt(const std::filesystem::path& path, std::error_code error)
{
    throw std::runtime_error(quote(path.string()) + ": " + error.message());
}

} // namespace engine
