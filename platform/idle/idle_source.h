// What tells the --idle watcher that the user has gone idle or come back: a compositor's
// idle protocol, GNOME's idle monitor or the X server, each behind this one interface.
#pragma once

#include <vector>

enum class IdleNews {
  Idle,          // no input for the whole idle time
  Active,        // input again after being idle
  SessionEnded,  // the compositor, bus or X server has gone
};

// What to wait for before asking a source what came: its descriptor (-1: none) becoming
// ready for these poll events, or this many milliseconds passing (-1: no limit).
struct IdleWait {
  int descriptor = -1;
  short events = 0;
  int timeoutMs = -1;
};

class IdleSource {
 public:
  virtual ~IdleSource() = default;
  // Called before each wait; sends what is pending on the source's connection.
  virtual IdleWait Wait() = 0;
  // Reads what came, given the events poll returned for the descriptor (0 when the wait
  // ended for another reason), and says what the user did since, oldest first.
  virtual std::vector<IdleNews> Take(short revents) = 0;
};
