/*
 * Starts child processes with a changed environment and redirected output, then follows them to
 * their end. The constructor sets up the output files and spawns; Running collects the exit
 * status, and waiting and destruction both go through it. Captured output lives in unlinked
 * temporary files, so it can be read while the child runs and after it ends. The functions at the
 * end read /proc instead, which also works for processes this one did not start.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

extern char** environ;

namespace {

// The pointers borrow the strings' own storage, so the strings must stay alive and unchanged until
// the spawn is done. The closing null is what ends argv and envp.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// The environment of this process, with the given variables replaced or added.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& overrides) {
  std::vector<std::string> env;
  auto overridden = [&](const std::string& entry) {
    for (const std::string& o : overrides) {
      // The name keeps its '=', so an override of "HOME=" does not also drop "HOMEPAGE=x".
      const auto name = o.substr(0, o.find('=') + 1);
      if (entry.compare(0, name.size(), name) == 0) return true;
    }
    return false;
  };
  for (char** e = environ; *e != nullptr; ++e) {
    if (!overridden(*e)) env.emplace_back(*e);
  }
  env.insert(env.end(), overrides.begin(), overrides.end());
  return env;
}

// A temporary file that is gone from the file system already, closed on exec.
int AnonymousFile() {
  char name[] = "/tmp/qg-output-XXXXXX";
  // The child should hold only the copies made by dup2, which do not inherit close-on-exec.
  const int fd = mkostemp(name, O_CLOEXEC);
  if (fd < 0) throw std::runtime_error(std::string("mkostemp: ") + std::strerror(errno));
  unlink(name);
  return fd;
}

std::string ContentsOf(int fd) {
  std::string text;
  if (fd < 0) return text;
  char buffer[4096];
  ssize_t n = 0;
  off_t at = 0;
  // Reading at an explicit offset leaves the file position alone. The child's descriptor shares
  // that position, so a plain read would move the place where its next output lands.
  while ((n = pread(fd, buffer, sizeof buffer, at)) > 0) {
    text.append(buffer, static_cast<size_t>(n));
    at += n;
  }
  return text;
}

}  // namespace

pid_t SpawnProcess(std::vector<std::string> argv, const std::vector<std::string>& extraEnv,
                   const posix_spawn_file_actions_t* actions) {
  std::vector<std::string> env = EnvironmentWith(extraEnv);
  std::vector<char*> argvPointers = PointersTo(argv);
  std::vector<char*> envPointers = PointersTo(env);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, argv[0].c_str(), actions, nullptr, argvPointers.data(),
                                 envPointers.data());
  // posix_spawnp returns the error number itself, so errno is not consulted here.
  if (error != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(error));
  return pid;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::vector<std::string>& extraEnv, Output output) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output == Output::FullDevice) {
    // Every write to /dev/full fails with "no space left", which lets a test see how the child
    // handles a failing stdout. Its stderr is still captured below.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  }
  if (output != Output::Inherit) {
    stderr_ = AnonymousFile();
    posix_spawn_file_actions_adddup2(&actions, stderr_, 2);
  }
  if (output == Output::Capture) {
    stdout_ = AnonymousFile();
    posix_spawn_file_actions_adddup2(&actions, stdout_, 1);
  }
  try {
    pid_ = SpawnProcess(argv, extraEnv, &actions);
  } catch (...) {
    posix_spawn_file_actions_destroy(&actions);
    throw;
  }
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  // Asking first also reaps a child that has already ended, so the signal cannot reach an
  // unrelated process that was given the same pid.
  if (Running()) {
    kill(pid_, SIGKILL);
    WaitForExit(std::chrono::seconds(10));
  }
  if (stdout_ >= 0) close(stdout_);
  if (stderr_ >= 0) close(stderr_);
}

std::string ChildProcess::Stdout() const {
  return ContentsOf(stdout_);
}
std::string ChildProcess::Stderr() const {
  return ContentsOf(stderr_);
}

// Gives the raw wait status, to be decoded with ExitCode, or nothing if the child is still running
// at the timeout.
std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  WaitUntil([&] { return !Running(); }, timeout, std::chrono::milliseconds(1));
  return status_;
}

bool ChildProcess::Running() {
  if (status_) return false;
  int status = 0;
  const pid_t done = waitpid(pid_, &status, WNOHANG);
  // A child can be reaped only once, so its status is kept and later calls answer from it.
  if (done == pid_) status_ = status;
  return !status_;
}

void ChildProcess::Signal(int signal) const {
  kill(pid_, signal);
}

int ExitCode(int status) {
  // A child ended by a signal has no exit code and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

namespace {

// The fields of /proc/PID/stat after the program name (which may hold blanks and
// parentheses itself): state, parent, ...; empty when there is no such process.
std::string StatusAfterName(pid_t pid) {
  const int fd = open(("/proc/" + std::to_string(pid) + "/stat").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string stat = ContentsOf(fd);
  close(fd);
  // The last ')' ends the name even if the name holds one: "42 (a) b) S 7" yields "S 7", the 2
  // skipping the parenthesis and the blank.
  const size_t nameEnd = stat.rfind(')');
  return nameEnd == std::string::npos ? std::string() : stat.substr(nameEnd + 2);
}

}  // namespace

std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string fields = StatusAfterName(std::stoi(name));
    int parent = 0;
    // A process that vanished since the listing gives empty fields, so sscanf does not return 1
    // and it is passed over.
    if (std::sscanf(fields.c_str(), "%*c %d", &parent) == 1 && parent == pid) {
      children.push_back(std::stoi(name));
    }
  }
  return children;
}

bool Ended(pid_t pid) {
  const std::string fields = StatusAfterName(pid);
  // A zombie counts as ended, so a process its parent has not reaped yet does not hold up the
  // wait.
  return fields.empty() || fields.front() == 'Z' || fields.front() == 'X';
}

// Take this list while the first process still runs: once it dies, its children get another parent
// and are no longer found. Grandchildren are not included.
std::vector<pid_t> WithChildren(const ChildProcess& first) {
  std::vector<pid_t> all = ChildrenOf(first.Pid());
  all.push_back(first.Pid());
  return all;
}

std::optional<std::chrono::steady_clock::time_point> AllEnded(std::span<const pid_t> processes,
                                                              std::chrono::milliseconds timeout) {
  if (!WaitUntil([&] { return std::all_of(processes.begin(), processes.end(), Ended); }, timeout,
                 std::chrono::milliseconds(2))) {
    return std::nullopt;
  }
  // Read after the wait, so this is when the end was noticed, slightly later than the end itself.
  return std::chrono::steady_clock::now();
}
