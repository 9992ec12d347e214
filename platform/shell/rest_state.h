// Whether the saver's window can be seen, and so whether the saver ticks and draws: while
// the display is off, or the window hidden or fully covered, it rests; seen again, it
// resumes with the current time and one full redraw. A backend reports what its system
// tells by itself, and the rest state asks what the system tells only when asked, once a
// second.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/shell/timer_schedule.h"

class RestState {
 public:
  // How often the system is asked again, resting or not.
  static constexpr uint64_t kLookEveryMs = 1000;

  // Why the window may not be seen.
  enum class Unseen : unsigned { DisplayOff = 1U, Hidden = 2U, Covered = 4U };

  // `ask`: whether the system, asked, says the window cannot be seen.
  explicit RestState(std::function<bool()> ask) : ask_(std::move(ask)) {}

  // What the system has told by itself: `why` holds from now on, or no longer.
  void Report(Unseen why, bool holds);
  // The system is asked again on the next turn: something may have changed what it says.
  void AskSoon() { askAt_ = 0; }

  bool Resting() const { return resting_; }

  enum class Turn {
    Same,     // resting as before, or running as before
    Rests,    // the window has just gone out of sight: nothing ticks or draws from now on
    Resumes,  // it can be seen again: the form catches up, then all of it is drawn
  };
  // Once per turn of the loop, after its events: asks the system again when due.
  Turn Update(uint64_t nowMs);
  // How long the loop may wait for events: resting, until the system is asked again;
  // running, until the next timer (the system is asked on the first turn due after that).
  uint64_t WaitMs(uint64_t nowMs, const TimerSchedule& timers) const;

 private:
  std::function<bool()> ask_;
  unsigned told_ = 0;  // the reasons the system has told, as Unseen bits
  bool answer_ = false;
  uint64_t askAt_ = 0;
  bool resting_ = false;
};
