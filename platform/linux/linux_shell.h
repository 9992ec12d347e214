// What both Linux backends' shells keep alike: the system's clocks, and the game's timers
// on them, which each backend's own loop fires.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/shell/shell.h"
#include "platform/shell/timer_schedule.h"

class LinuxShell : public Shell {
 public:
  TimerId AddTimer(int intervalMs, std::function<void()> handler) override;
  void SetTimerEnabled(TimerId timer, bool enabled) override;
  uint64_t TickCount() const override;
  TimeOfDay LocalTime() const override;

 protected:
  TimerSchedule timers_;
};
