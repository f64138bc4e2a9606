// Loaded before the C library, it makes flock fail as it does on NFS without its lock daemon.
#include <cerrno>

extern "C" int flock(int /*fd*/, int /*operation*/)
{
    errno = ENOLCK;
    return -1;
}
