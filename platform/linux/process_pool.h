// The saver's processes on the other monitors, on Linux: each this program started again
// with the room's argument added to its own arguments, and tied to this process, so that
// the kernel ends it when this process ends, however that ends. An end is told through a
// descriptor, for a loop that waits on descriptors.
#pragma once

#include <sys/types.h>

#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/desk/process_pool.h"

class LinuxProcessPool final : public ProcessPool {
 public:
  // arguments: this program's own, passed on to each process.
  explicit LinuxProcessPool(std::vector<std::string> arguments);
  // Stops every process and waits for its end.
  ~LinuxProcessPool();
  LinuxProcessPool(const LinuxProcessPool&) = delete;
  LinuxProcessPool& operator=(const LinuxProcessPool&) = delete;

  bool Start(const MonitorRoom& room) override;
  void Stop(const std::string& monitor) override;

  // Readable once a process has ended, until Ended.
  int WakeDescriptor() const { return wake_; }
  // The processes that have ended of their own accord since the last call; those that
  // were stopped are only reaped.
  std::vector<ProcessEnd> Ended();

 private:
  struct Process {
    MonitorRoom room;
    pid_t pid = -1;
    bool stopping = false;
    std::thread waiter;  // tells of the end, leaving the process to be reaped here
  };
  void ReportEnd(pid_t pid);

  std::vector<std::string> arguments_;
  int wake_;  // an eventfd
  std::mutex endedLock_;
  std::vector<pid_t> ended_;  // by the waiters, under endedLock_
  std::list<Process> processes_;
};
