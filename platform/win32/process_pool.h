// The saver's processes on the other monitors, on Windows, each started by the first
// process with its room in the arguments. The first process and all of them run in a job
// that ends every process in it once its last handle is closed, which the first process
// holds: when it ends, however it ends, none outlives it, not even one it was starting.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/desk/process_pool.h"

class Win32ProcessPool final : public ProcessPool {
 public:
  // Throws std::runtime_error where this program's own path cannot be read.
  Win32ProcessPool();
  // Ends every process still running.
  ~Win32ProcessPool();
  Win32ProcessPool(const Win32ProcessPool&) = delete;
  Win32ProcessPool& operator=(const Win32ProcessPool&) = delete;

  // Starts this program again, "/s" and the room's argument, shown without taking the
  // activation from the first process's window.
  bool Start(const MonitorRoom& room) override;
  void Stop(const std::string& monitor) override;

  // The processes' handles, signalled once a process has ended, to wait for beside the
  // loop's own timer.
  std::span<void* const> Handles() const { return handles_; }
  // The process of the handle at that place has ended: how, and it is forgotten.
  ProcessEnd Ended(size_t index);

 private:
  void Forget(size_t index);

  std::wstring path_;
  std::vector<std::string> monitors_;
  std::vector<void*> handles_;
};
