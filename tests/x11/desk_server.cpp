/*
 * Runs an X server through a script and learns its display name over a pipe. The constructor
 * blocks until the script has written a line or closed its output; LayOut passes that name to a
 * second, short run of the same script. The destructor signals the first script and waits for it.
 */
#include "tests/x11/desk_server.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

#include "tests/support/child_process.h"

DeskServer::DeskServer(const std::vector<std::string>& monitors) {
  // The script prints the display on its standard output once the monitors are set.
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  std::vector<std::string> argv{QG_MONITORS_X, "start"};
  argv.insert(argv.end(), monitors.begin(), monitors.end());
  pid_ = SpawnProcess(argv, {}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // While this copy of the write end stayed open, the read below could never see end of file from
  // a script that died.
  close(fds[1]);
  std::string line;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') line += c;
  close(fds[0]);
  if (!line.starts_with(":")) {
    // The destructor does not run when the constructor throws, so the script is reaped here.
    waitpid(pid_, nullptr, 0);
    throw std::runtime_error("the desk's X server did not start");
  }
  displayName_ = line;
}

DeskServer::~DeskServer() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

void DeskServer::LayOut(const std::vector<std::string>& monitors) const {
  std::vector<std::string> argv{QG_MONITORS_X, "layout", displayName_};
  argv.insert(argv.end(), monitors.begin(), monitors.end());
  ChildProcess layout(argv, {});
  const std::optional<int> status = layout.WaitForExit(std::chrono::seconds(20));
  if (!status || ExitCode(*status) != 0) throw std::runtime_error("cannot lay out the monitors");
}
