// The saver's processes on the other monitors, each started by the first process with its
// room in the arguments. The first process and all of them run in a job that ends every
// process in it once its last handle is closed, which the first process holds: when it
// ends, however it ends, none outlives it, not even one it was starting.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/desk/desk_rooms.h"

class MonitorProcesses {
 public:
  // Throws std::runtime_error where this program's own path cannot be read.
  MonitorProcesses();
  // Ends every process still running.
  ~MonitorProcesses();
  MonitorProcesses(const MonitorProcesses&) = delete;
  MonitorProcesses& operator=(const MonitorProcesses&) = delete;

  // Starts this program again, "/s" and the room's argument, shown without taking the
  // activation from the first process's window. A process that cannot be started leaves
  // its monitor as it is, and the room unlisted: the next change of the desk tries again.
  void Start(const MonitorRoom& room);
  // Ends the process of the room on that monitor, as the desk no longer has it.
  void Stop(const std::string& monitor);

  std::span<const MonitorRoom> Rooms() const { return rooms_; }
  // The processes' handles, in the order of Rooms(), signalled once a process has ended.
  std::span<void* const> Handles() const { return processes_; }
  // The exit status of the process at that place in Rooms(), once it has ended.
  unsigned long ExitStatus(size_t index) const;

 private:
  std::wstring path_;
  std::vector<MonitorRoom> rooms_;
  std::vector<void*> processes_;
};
