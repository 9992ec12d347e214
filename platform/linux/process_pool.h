// The saver's processes on the other monitors, kept by the process started for the saver:
// one per room, each this program started again with the room's argument added to its own
// arguments. Each is tied to this process, so the kernel ends it when this process ends,
// however that ends; its end is reported as an SDL event, and the wake descriptor becomes
// readable, for a loop that waits on descriptors rather than in SDL.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <list>
#include <string>
#include <thread>
#include <vector>

#include "platform/desk/desk_rooms.h"

union SDL_Event;

class MonitorProcesses {
 public:
  // arguments: this program's own, passed on to each process.
  explicit MonitorProcesses(std::vector<std::string> arguments);
  // Stops every process and waits for its end.
  ~MonitorProcesses();
  MonitorProcesses(const MonitorProcesses&) = delete;
  MonitorProcesses& operator=(const MonitorProcesses&) = delete;

  // False where the room's process could not be started (the cap reached, or no process
  // to be had): its monitor is left to the caller.
  bool Start(const MonitorRoom& room);
  // Stops the process of the monitor of this name; its end is not one by itself.
  void Stop(const std::string& monitor);
  // The rooms of the processes running and not asked to stop.
  std::vector<MonitorRoom> Rooms() const;

  // What an event says of the processes: the end of one that was asked to stop, of one
  // that ended by itself (input on its monitor ends it so), of one that failed (an error
  // status or a signal), or nothing.
  enum class End { NotOne, Asked, ByItself, Failed };
  struct Ending {
    End end = End::NotOne;
    MonitorRoom room{};
    std::string how{};  // how one that failed ended: "status 1", "signal 11"
  };
  Ending Ended(const SDL_Event& event);
  // Readable once an end has been reported, until Drain.
  int WakeDescriptor() const { return wake_; }
  void Drain() const;

 private:
  struct Process {
    MonitorRoom room;
    pid_t pid = -1;
    bool stopping = false;
    std::thread waiter;  // reports the end, leaving the process to be reaped here
  };

  std::vector<std::string> arguments_;
  uint32_t endEvent_;
  int wake_;  // an eventfd
  std::list<Process> processes_;
};
