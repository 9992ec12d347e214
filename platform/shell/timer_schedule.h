// The timers of a shell that runs its own event loop, on the system's clock or on virtual
// time: each fires its handler every interval while enabled. The loop asks how long it may
// wait for events and then fires what is due, so that intervals shorter than the system's
// own timer messages allow are kept.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/shell/shell.h"

class TimerSchedule {
 public:
  Shell::TimerId Add(int intervalMs, std::function<void()> handler);
  // Enabling starts a full interval from now; enabling an enabled timer changes nothing.
  void SetEnabled(Shell::TimerId timer, bool enabled, uint64_t nowMs);
  bool AnyEnabled() const;
  // How long the loop may wait before a timer is due: at most `limitMs`, 0 when one is due.
  uint64_t WaitMs(uint64_t nowMs, uint64_t limitMs) const;
  // Fires each enabled timer that is due by `clock()`, in the order they were added, until
  // `stop()` says the loop is over. A firing that came late is not made up by quick ones.
  void FireDue(const std::function<uint64_t()>& clock, const std::function<bool()>& stop);

 private:
  struct Timer {
    int intervalMs;
    std::function<void()> handler;
    bool enabled = false;
    uint64_t dueMs = 0;
  };
  std::vector<Timer> timers_;
};
