// The --idle watcher's round: the saver starts when the source says the user went idle
// and none runs; after it ended, only input and then a new idle spell start it again.
#pragma once

#include "platform/idle/idle_source.h"
#include "platform/idle/saver_process.h"

class IdleWatch {
 public:
  // `stop` is a descriptor that becomes readable when the watch is to end (a signal).
  IdleWatch(IdleSource& source, SaverProcess& saver, int stop);

  // Waits for the next thing to happen and acts on it; false once the session has ended or
  // a stop came. The saver is left as it is: its owner stops it.
  bool Next();

 private:
  void Hear(IdleNews news);

  IdleSource& source_;
  SaverProcess& saver_;
  int stop_;
  // Whether the last news was Idle: a start needs a new idle spell, never the same one.
  bool idle_ = false;
};
