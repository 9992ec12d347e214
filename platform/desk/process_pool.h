// The saver's processes on the other monitors, as each system starts, stops and reports
// them: the desk coordinator's side of a window backend.
#pragma once

#include <string>

#include "platform/desk/desk_rooms.h"

// How a monitor's process ended of its own accord (not stopped by the pool).
struct ProcessEnd {
  std::string monitor;
  // Empty for an end with status 0, as input or its monitor changing ends one; otherwise how
  // it failed, as the system tells it: "status 1", "signal 11", "status 0xC0000005".
  std::string failure{};
};

class ProcessPool {
 public:
  // Starts the program again for this room; false where no process could be had.
  virtual bool Start(const MonitorRoom& room) = 0;
  // Stops the process of the room on this monitor; its end is not reported.
  virtual void Stop(const std::string& monitor) = 0;

 protected:
  ~ProcessPool() = default;
};
