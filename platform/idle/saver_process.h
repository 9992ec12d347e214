// The saver the --idle watcher starts: at most one process at a time, whose end the
// watcher hears of through a descriptor it waits on.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class SaverProcess {
 public:
  // argv[0] is the name the program sees; `program` is what runs.
  SaverProcess(std::string program, std::vector<std::string> argv);
  ~SaverProcess();  // stops it
  SaverProcess(const SaverProcess&) = delete;
  SaverProcess& operator=(const SaverProcess&) = delete;

  // Starts it; throws when it cannot. Only while none runs.
  void Start();
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // Readable once the running process has ended; -1 while none runs.
  int Descriptor() const { return pidfd_; }
  // Collects the process once its descriptor was readable.
  void Reap();
  // Ends it (SIGTERM, then SIGKILL if it has not ended within a few seconds) and collects
  // it; nothing when none runs.
  void Stop();

 private:
  std::string program_;
  std::vector<std::string> argv_;
  pid_t pid_ = -1;
  int pidfd_ = -1;
};
