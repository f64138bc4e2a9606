// A fresh folder that is removed with all that it holds.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

class TemporaryFolder {
public:
    /// Who must be able to reach the folder: the user who runs the tests, or every user, for a test that acts
    /// as another.
    enum class Reach { runner, everyone };

    explicit TemporaryFolder(Reach reach = Reach::runner)
    {
        const std::filesystem::path in =
            reach == Reach::everyone ? everyonesTemporaryFolder() : std::filesystem::temp_directory_path();
        std::string pattern = in / "pellowen-XXXXXX";
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("can't make a temporary folder");
        path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    void write(const std::string& name, std::string_view bytes) const
    {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }

private:
    /// The temporary folder where every user may enter each folder on the way to it; else the one that the
    /// system shares among all its users, as where root's temporary folder is root's alone. Only root acts as
    /// other users: any other user's tests act as itself, and keep to the folder that it gives them, where
    /// what they make goes with the rest of the test's.
    static std::filesystem::path everyonesTemporaryFolder()
    {
        if (geteuid() != 0)
            return std::filesystem::temp_directory_path();
        const std::filesystem::path own = std::filesystem::canonical(std::filesystem::temp_directory_path());
        std::filesystem::path at = own.root_path();
        for (const std::filesystem::path& name : own.relative_path()) {
            at /= name;
            struct stat status {};
            if (stat(at.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0)
                return P_tmpdir;
        }
        return own;
    }

    std::filesystem::path path_;
};
