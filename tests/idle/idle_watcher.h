// What the idle watcher's tests on real sessions share: its idle time, how long its end and
// its saver's may take, and the saver it runs.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

#include "tests/support/child_process.h"

// What the tests start the watcher with, --idle 0.02, as a time.
inline constexpr std::chrono::milliseconds kIdle{1200};
#ifdef __SANITIZE_ADDRESS__
inline constexpr std::chrono::seconds kEndBound{6};
#else
inline constexpr std::chrono::seconds kEndBound{2};
#endif

// The saver the watcher runs, once it runs one (an ended one not yet collected is none).
inline std::optional<pid_t> WaitForSaver(ChildProcess& watcher, std::chrono::milliseconds within) {
  std::optional<pid_t> saver;
  WaitUntil(
      [&] {
        for (const pid_t child : ChildrenOf(watcher.Pid())) {
          if (!Ended(child)) saver = child;
        }
        return saver.has_value() || !watcher.Running();
      },
      within, std::chrono::milliseconds(10));
  return saver;
}

// Whether the watcher has said its first line, the source it took, within a few seconds.
inline bool WaitForFirstLine(const ChildProcess& watcher) {
  return WaitUntil([&] { return watcher.Stderr().find('\n') != std::string::npos; },
                   std::chrono::seconds(5));
}
