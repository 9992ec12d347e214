#include "platform/idle/saver_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace {

// How long a saver has to end after SIGTERM before it is killed.
constexpr int kStopGraceMs = 3000;

}  // namespace

SaverProcess::SaverProcess(std::string program, std::vector<std::string> argv)
    : program_(std::move(program)), argv_(std::move(argv)) {}

SaverProcess::~SaverProcess() {
  Stop();
}

void SaverProcess::Start() {
  std::vector<char*> argv;
  for (std::string& argument : argv_) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The watcher holds its stop signals blocked for its signal descriptor; the saver gets
  // them as any program does.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t none;
  sigemptyset(&none);
  sigset_t stops;
  sigemptyset(&stops);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&stops, signal);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &stops);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, program_.c_str(), nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start the saver");
  // Not reaped yet, so the id is still this child's. Through syscall(): bookworm's
  // <sys/pidfd.h> declares pidfd_open without C linkage.
  const auto pidfd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  if (pidfd < 0) {
    const int openError = errno;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    throw std::system_error(openError, std::generic_category(), "pidfd_open");
  }
  pid_ = pid;
  pidfd_ = pidfd;
}

void SaverProcess::Reap() {
  if (pid_ <= 0) return;
  while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
  }
  close(pidfd_);
  pid_ = -1;
  pidfd_ = -1;
}

void SaverProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  pollfd ended{pidfd_, POLLIN, 0};
  if (poll(&ended, 1, kStopGraceMs) <= 0) kill(pid_, SIGKILL);
  Reap();
}
