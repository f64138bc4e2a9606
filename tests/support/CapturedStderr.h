// What the process writes to its standard error while one lives, held in memory rather than in a file, so
// that nothing is left behind in any folder however the test ends, killed too.
#pragma once

#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

/// All that the open file holds, read from its start without moving its offset, which others may share.
inline std::string readAll(int fd)
{
    std::string bytes;
    char buffer[4096];
    for (ssize_t got = 0; (got = pread(fd, buffer, sizeof buffer, static_cast<off_t>(bytes.size()))) > 0;)
        bytes.append(buffer, static_cast<std::size_t>(got));
    return bytes;
}

/// Children forked meanwhile write into it too, as they share the standard error.
class CapturedStderr {
public:
    CapturedStderr()
    {
        // Closed on exec, with the real standard error kept aside, so that a program started meanwhile holds
        // the capture as its standard error alone.
        memory_ = memfd_create("captured stderr", MFD_CLOEXEC);
        kept_ = memory_ < 0 ? -1 : fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        flush();
        if (kept_ < 0 || dup2(memory_, STDERR_FILENO) < 0) {
            close(kept_);
            close(memory_);
            throw std::runtime_error("can't capture the standard error");
        }
    }
    CapturedStderr(const CapturedStderr&) = delete;
    CapturedStderr& operator=(const CapturedStderr&) = delete;
    ~CapturedStderr()
    {
        restore();
        close(memory_);
    }

    /// Puts the standard error back and gives all that was written to it meanwhile.
    std::string take()
    {
        restore();
        return readAll(memory_);
    }

private:
    /// What is still buffered goes where it was written: into the capture or out of it.
    static void flush()
    {
        std::cerr.flush();
        std::fflush(nullptr);
    }

    void restore()
    {
        if (kept_ < 0)
            return;
        flush();
        dup2(kept_, STDERR_FILENO);
        close(std::exchange(kept_, -1));
    }

    int memory_ = -1;
    int kept_ = -1;
};
