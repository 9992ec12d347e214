#include "platform/linux/process_pool.h"

#include <SDL.h>
#include <errno.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/linux/tied_children.h"

namespace {

// Waits for the process's end without reaping it, so that its id stays its own (and safe
// to signal) until the loop has heard of the end.
void ReportEnd(pid_t pid, uint32_t endEvent, int wake) {
  siginfo_t info{};
  while (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
  }
  SDL_Event event{};
  event.type = endEvent;
  event.user.code = static_cast<Sint32>(pid);
  SDL_PushEvent(&event);
  const uint64_t one = 1;
  while (write(wake, &one, sizeof one) < 0 && errno == EINTR) {
  }
}

}  // namespace

MonitorProcesses::MonitorProcesses(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)),
      endEvent_(SDL_RegisterEvents(1)),
      wake_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (endEvent_ == static_cast<uint32_t>(-1)) throw std::runtime_error("SDL_RegisterEvents");
  if (wake_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
}

MonitorProcesses::~MonitorProcesses() {
  for (Process& process : processes_) {
    if (!process.stopping) kill(process.pid, SIGTERM);
  }
  for (Process& process : processes_) {
    process.waiter.join();
    waitpid(process.pid, nullptr, 0);
  }
  close(wake_);
}

void MonitorProcesses::Drain() const {
  uint64_t count = 0;
  while (read(wake_, &count, sizeof count) < 0 && errno == EINTR) {
  }
}

bool MonitorProcesses::Start(const MonitorRoom& room) {
  const auto running = std::count_if(processes_.begin(), processes_.end(),
                                     [](const Process& p) { return !p.stopping; });
  if (static_cast<size_t>(running) >= kMaxMonitorProcesses) return false;
  std::vector<std::string> arguments = arguments_;
  arguments.push_back(MonitorRoomArgument(room));
  std::vector<char*> argv{program_invocation_name};
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  {
    const TiedChildren tied;
    pid = fork();
    if (pid == 0) {
      // Only what is safe between fork and exec in a program with threads.
      execv("/proc/self/exe", argv.data());
      _exit(127);
    }
  }
  if (pid < 0) return false;
  Process& process = processes_.emplace_back();
  process.room = room;
  process.pid = pid;
  process.waiter = std::thread(ReportEnd, pid, endEvent_, wake_);
  return true;
}

void MonitorProcesses::Stop(const std::string& monitor) {
  for (Process& process : processes_) {
    if (process.room.monitor == monitor && !process.stopping) {
      process.stopping = true;
      kill(process.pid, SIGTERM);
    }
  }
}

std::vector<MonitorRoom> MonitorProcesses::Rooms() const {
  std::vector<MonitorRoom> rooms;
  for (const Process& process : processes_) {
    if (!process.stopping) rooms.push_back(process.room);
  }
  return rooms;
}

MonitorProcesses::Ending MonitorProcesses::Ended(const SDL_Event& event) {
  if (event.type != endEvent_) return {};
  const auto ended = std::find_if(processes_.begin(), processes_.end(), [&](const Process& p) {
    return p.pid == static_cast<pid_t>(event.user.code);
  });
  if (ended == processes_.end()) return {};
  Ending ending{End::ByItself, ended->room};
  ended->waiter.join();
  int status = 0;
  waitpid(ended->pid, &status, 0);
  if (ended->stopping) {
    ending.end = End::Asked;
  } else if (WIFSIGNALED(status)) {
    ending = {End::Failed, ended->room, "signal " + std::to_string(WTERMSIG(status))};
  } else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
    ending = {End::Failed, ended->room, "status " + std::to_string(WEXITSTATUS(status))};
  }
  processes_.erase(ended);
  return ending;
}
