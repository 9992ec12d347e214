// The saver's processes on the other monitors, each started by the first process with its
// room in the arguments. They run in a job that ends every process in it once its last
// handle is closed: when the first process ends, however it ends, none outlives it.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/desk_rooms.h"

class MonitorProcesses {
 public:
  MonitorProcesses();
  // Ends every process still running.
  ~MonitorProcesses();
  MonitorProcesses(const MonitorProcesses&) = delete;
  MonitorProcesses& operator=(const MonitorProcesses&) = delete;

  // Starts this program again, "/s" and the room's argument, shown without taking the
  // activation from the first process's window.
  void Start(const MonitorRoom& room);
  // Ends the process of the room on that monitor, as the desk no longer has it.
  void Stop(const std::string& monitor);

  // The processes' handles, signalled once a process has ended.
  std::span<void* const> Handles() const { return processes_; }

 private:
  void* job_ = nullptr;
  std::vector<MonitorRoom> rooms_;
  std::vector<void*> processes_;
};
