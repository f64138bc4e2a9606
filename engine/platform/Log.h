// The log, one line at a time on standard error; any thread may write.
#pragma once

namespace engine {

/// Debug lines are dropped unless this is on.
void setVerboseLog(bool verbose);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

} // namespace engine
