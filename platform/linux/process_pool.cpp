/*
 * Runs a child process for each started room and reports those that end by themselves. Start forks
 * and gives the child a thread in ReportEnd, which queues the pid and signals the eventfd. Ended
 * drains both, joins the thread and reaps the child. The process list has no lock, so Start, Stop
 * and Ended belong on one thread.
 */
#include "platform/linux/process_pool.h"

#include <errno.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <system_error>

#include "platform/linux/tied_children.h"

LinuxProcessPool::LinuxProcessPool(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)), wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (wake_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

LinuxProcessPool::~LinuxProcessPool() {
  // All are signalled before any is waited for, so they shut down side by side.
  for (Process& process : processes_) {
    if (!process.stopping) kill(process.pid, SIGTERM);
  }
  for (Process& process : processes_) {
    // Joined before the reaping, so that the waiter's waitid still finds the child.
    process.waiter.join();
    waitpid(process.pid, nullptr, 0);
  }
  close(wake_);
}

bool LinuxProcessPool::Start(const MonitorRoom& room) {
  std::vector<std::string> arguments = arguments_;
  arguments.push_back(MonitorRoomArgument(room));
  std::vector<char*> argv{program_invocation_name};
  // argv points into these strings, so the vector must not change after this loop.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  {
    const TiedChildren tied;
    pid = fork();
    if (pid == 0) {
      // Only what is safe between fork and exec in a program with threads.
      execv("/proc/self/exe", argv.data());
      // Reached only if execv fails: Start still returns true, and Ended later reports "status
      // 127".
      _exit(127);
    }
  }
  if (pid < 0) return false;
  Process& process = processes_.emplace_back();
  process.room = room;
  process.pid = pid;
  process.waiter = std::thread(&LinuxProcessPool::ReportEnd, this, pid);
  return true;
}

// Waits for the process's end without reaping it, so that its id stays its own (and safe
// to signal) until the loop has heard of the end.
void LinuxProcessPool::ReportEnd(pid_t pid) {
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  {
    const std::lock_guard lock(endedLock_);
    ended_.push_back(pid);
  }
  const uint64_t one = 1;
  // Signalled after the pid is queued, so a loop woken by it finds the pid.
  while (write(wake_, &one, sizeof one) < 0 && errno == EINTR) {
  }
}

void LinuxProcessPool::Stop(const std::string& monitor) {
  for (Process& process : processes_) {
    if (process.room.monitor == monitor && !process.stopping) {
      process.stopping = true;
      kill(process.pid, SIGTERM);
    }
  }
}

std::vector<ProcessEnd> LinuxProcessPool::Ended() {
  uint64_t count = 0;
  // Reading resets the counter. It comes before the swap, so a pid queued after the swap leaves
  // the descriptor readable.
  while (read(wake_, &count, sizeof count) < 0 && errno == EINTR) {
  }
  std::vector<pid_t> pids;
  {
    const std::lock_guard lock(endedLock_);
    pids.swap(ended_);
  }
  std::vector<ProcessEnd> ends;
  for (const pid_t pid : pids) {
    const auto ended = std::find_if(processes_.begin(), processes_.end(),
                                    [&](const Process& p) { return p.pid == pid; });
    ended->waiter.join();
    int status = 0;
    waitpid(pid, &status, 0);
    if (!ended->stopping) {
      ProcessEnd& end = ends.emplace_back(ProcessEnd{ended->room.monitor});
      if (WIFSIGNALED(status)) {
        end.failure = "signal " + std::to_string(WTERMSIG(status));
      } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
        end.failure = "status " + std::to_string(WEXITSTATUS(status));
      }
    }
    processes_.erase(ended);
  }
  return ends;
}
