// Child processes that end with the program.
#pragma once

// While one is alive, every process this program forks is tied to it: the kernel ends the
// child (SIGKILL) when the program ends, however it ends: a monitor's process, or the child
// a toolkit shows its message box from (SDL's does), which would otherwise stay on the
// screen after a host ended the program.
class TiedChildren {
 public:
  TiedChildren();
  ~TiedChildren();
  TiedChildren(const TiedChildren&) = delete;
  TiedChildren& operator=(const TiedChildren&) = delete;
};
