#include "platform/shell/timer_schedule.h"

#include <algorithm>
#include <utility>

Shell::TimerId TimerSchedule::Add(int intervalMs, std::function<void()> handler) {
  timers_.push_back(Timer{std::max(intervalMs, 1), std::move(handler)});
  return static_cast<Shell::TimerId>(timers_.size() - 1);
}

void TimerSchedule::SetEnabled(Shell::TimerId timer, bool enabled, uint64_t nowMs) {
  Timer& t = timers_.at(static_cast<size_t>(timer));
  if (enabled && !t.enabled) t.dueMs = nowMs + static_cast<uint64_t>(t.intervalMs);
  t.enabled = enabled;
}

bool TimerSchedule::AnyEnabled() const {
  return std::any_of(timers_.begin(), timers_.end(), [](const Timer& t) { return t.enabled; });
}

uint64_t TimerSchedule::WaitMs(uint64_t nowMs, uint64_t limitMs) const {
  uint64_t wait = limitMs;
  for (const Timer& t : timers_) {
    if (t.enabled) wait = std::min(wait, t.dueMs > nowMs ? t.dueMs - nowMs : 0);
  }
  return wait;
}

void TimerSchedule::FireDue(const std::function<uint64_t()>& clock,
                            const std::function<bool()>& stop) {
  // By index: a handler may add timers.
  for (size_t i = 0; i < timers_.size(); ++i) {
    if (stop()) return;
    const uint64_t now = clock();
    Timer& t = timers_[i];
    if (!t.enabled || now < t.dueMs) continue;
    // Keep the cadence without drift. When the next due time is less than half an interval
    // away (after a stall, already past), the cadence starts again from now, skipping what
    // was missed.
    const auto interval = static_cast<uint64_t>(t.intervalMs);
    t.dueMs += interval;
    if (t.dueMs < now + interval / 2) t.dueMs = now + interval;
    // A copy: the handler may add timers, which moves the list.
    const std::function<void()> handler = t.handler;
    handler();
  }
}
