/*
 * Passes timer calls to the timer schedule and clock calls to the system's clock functions.
 */
#include "platform/linux/linux_shell.h"

#include <utility>

#include "platform/linux/local_time.h"
#include "platform/linux/system_ticks.h"

Shell::TimerId LinuxShell::AddTimer(int intervalMs, std::function<void()> handler) {
  return timers_.Add(intervalMs, std::move(handler));
}

void LinuxShell::SetTimerEnabled(TimerId timer, bool enabled) {
  // The schedule gets the present tick from the same clock TickCount reports.
  timers_.SetEnabled(timer, enabled, TickCount());
}

uint64_t LinuxShell::TickCount() const {
  return SystemTickCount();
}

TimeOfDay LinuxShell::LocalTime() const {
  return SystemLocalTime();
}
