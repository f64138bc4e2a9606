#include "platform/File.h"

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::uintmax_t largestFile = std::uintmax_t{256} << 20;

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

} // namespace

std::string readFile(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error)
        throw std::runtime_error(error.message());
    if (size > largestFile)
        throw std::runtime_error("the file is too large");

    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes)))
        throw std::runtime_error(lastError().message());
    return bytes;
}

void replaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // The process id keeps two running copies out of each other's drafts. There is no fsync: it would
    // stall the frame loop, and only a power cut could tell the difference.
    const std::filesystem::path draft = file.string() + "." + std::to_string(getpid()) + ".new";
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    stream.close();

    std::error_code error;
    if (stream)
        std::filesystem::rename(draft, file, error);
    else
        error = lastError();
    if (!stream || error) {
        std::filesystem::remove(draft, ignored);
        throw std::runtime_error(error.message());
    }
}

} // namespace engine
