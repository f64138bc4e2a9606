/*
 * Formats printf-style lines to standard error; both log functions share writeLine, and the debug
 * switch is atomic because threads may read it while another sets it.
 */
#include "platform/Log.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

std::atomic<bool> verboseLog = false;

[[gnu::format(printf, 1, 0)]] void writeLine(const char* format, va_list arguments)
{
    // Holding the stream's lock across both writes keeps another thread's text from landing before
    // the newline.
    flockfile(stderr);
    std::vfprintf(stderr, format, arguments);
    std::fputc('\n', stderr);
    funlockfile(stderr);
}

} // namespace

void setVerboseLog(bool verbose)
{
    verboseLog = verbose;
}

void logDebug(const char* format, ...)
{
    if (!verboseLog)
        return;
    va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    writeLine(format, arguments);
    va_end(arguments);
}

} // namespace engine
