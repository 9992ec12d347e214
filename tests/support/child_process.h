// Running a program as a child process: its arguments and environment, its standard output
// and error kept to be read back, its end waited for with a time limit.
#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

// Starts argv[0] (looked up in PATH) with this process's environment, the given variables
// replaced or added; throws when it cannot be started.
pid_t SpawnProcess(std::vector<std::string> argv, const std::vector<std::string>& extraEnv,
                   const posix_spawn_file_actions_t* actions);

// A child process; killed (SIGKILL) and reaped on destruction if still running. Its
// standard output and error go to this process's, or are kept to be read back; FullDevice
// sends standard output to /dev/full, where every write fails, and keeps standard error.
class ChildProcess {
 public:
  enum class Output { Inherit, Capture, FullDevice };
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
               Output output = Output::Inherit);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The exit status (as from waitpid) once the process has ended within the timeout.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);
  bool Running();
  void Signal(int signal) const;
  pid_t Pid() const { return pid_; }
  // What the process has written so far (Output::Capture, and stderr with FullDevice).
  std::string Stdout() const;
  std::string Stderr() const;

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
  int stdout_ = -1;  // captured output files, unlinked once open
  int stderr_ = -1;
};

// The exit code of a process that exited, or -1 for one that a signal ended.
int ExitCode(int status);

// The processes whose parent is pid, as /proc lists them now.
std::vector<pid_t> ChildrenOf(pid_t pid);
// Whether the process has ended (a zombie not yet reaped by its parent counts as ended).
bool Ended(pid_t pid);
// A program's processes: the one started and those it started, as /proc lists them now.
std::vector<pid_t> WithChildren(const ChildProcess& first);
// Polls until every one of the processes has ended, or the timeout passes; the moment they
// were all seen ended, or nothing.
std::optional<std::chrono::steady_clock::time_point> AllEnded(std::span<const pid_t> processes,
                                                              std::chrono::milliseconds timeout);

// Polls until the predicate holds or the timeout passes; true when it held.
template <typename Predicate>
bool WaitUntil(Predicate predicate, std::chrono::milliseconds timeout,
               std::chrono::milliseconds step = std::chrono::milliseconds(5)) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!predicate()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(step);
  }
  return true;
}
