// quenbrygate --idle: stays in the session and starts the saver (this program again, as a
// plain start) each time the user has been idle this long.
#pragma once

#include <chrono>

// Says in one line which source tells it when the user is idle, then watches until the
// session ends (returns 0). SIGTERM, SIGINT or SIGHUP end it, and the saver it started,
// by that signal. Throws std::runtime_error when nothing here tells idleness.
int RunIdleWatch(const char* self, std::chrono::milliseconds idle);
