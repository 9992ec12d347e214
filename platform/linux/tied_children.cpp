#include "platform/linux/tied_children.h"

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace {

std::atomic<bool> gTying{false};
std::atomic<pid_t> gProgram{0};

// Runs in each child right after the fork.
void TieChild() {
  if (!gTying.load()) return;
  gTying = false;  // what the child forks in turn is its own business
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The program may have ended between the fork and the tie.
  if (getppid() != gProgram.load()) _exit(EXIT_FAILURE);
}

}  // namespace

TiedChildren::TiedChildren() {
  // Fork handlers cannot be taken back: one, registered once, that does nothing untied.
  static const int registered = pthread_atfork(nullptr, nullptr, TieChild);
  static_cast<void>(registered);
  gProgram = getpid();
  gTying = true;
}

TiedChildren::~TiedChildren() {
  gTying = false;
}
