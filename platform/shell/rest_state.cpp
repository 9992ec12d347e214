/*
 * Resting follows two inputs, the bits reported into told_ and the polled answer_; either alone is
 * enough. Update compares their union with resting_, so a turn is returned only when that flips.
 */
#include "platform/shell/rest_state.h"

void RestState::Report(Unseen why, bool holds) {
  const auto bit = static_cast<unsigned>(why);
  told_ = holds ? told_ | bit : told_ & ~bit;
}

RestState::Turn RestState::Update(uint64_t nowMs) {
  if (nowMs >= askAt_) {
    answer_ = ask_();
    askAt_ = nowMs + kLookEveryMs;
  }
  const bool unseen = answer_ || told_ != 0;
  if (unseen == resting_) return Turn::Same;
  resting_ = unseen;
  return resting_ ? Turn::Rests : Turn::Resumes;
}

uint64_t RestState::WaitMs(uint64_t nowMs, const TimerSchedule& timers) const {
  if (!resting_) return timers.WaitMs(nowMs, kLookEveryMs);
  return askAt_ > nowMs ? askAt_ - nowMs : 0;
}
