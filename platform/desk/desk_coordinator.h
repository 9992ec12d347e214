// The saver on a desk of several monitors, one process per monitor, whatever the window
// system. The first process, started for the saver, shows the primary's room and keeps a
// process on every other monitor; a monitor's own process shows the room its argument
// names. Both follow the desk when the system reports a change, once the reports stop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/desk/desk_pointer.h"
#include "platform/desk/desk_rooms.h"
#include "platform/desk/monitor.h"
#include "platform/desk/process_pool.h"

// A desk change comes as a series of reports: the desk is read once they have stopped.
inline constexpr uint64_t kDeskSettleMs = 150;
// The most monitors' processes the first process keeps, as many as a Windows process can
// wait for beside its own timer: on a desk of more monitors the rest have none.
inline constexpr size_t kMaxMonitorProcesses = 62;

class DeskCoordinator {
 public:
  using MonitorReader = std::function<std::vector<Monitor>()>;

  struct Options {
    // How this program's lines on stderr begin.
    std::string program;
    // Where a system tells a monitor's change only to the windows on that monitor (a DPI
    // change on Windows), a monitor's process whose monitor has gone or changed ends itself
    // with status 0, and the first process, seeing that end, follows the desk. Otherwise it
    // waits for the first process to stop it.
    bool roomEndsWithItsMonitor = false;
  };

  // The first process: the primary's room seeded with `seed` and, through `pool`, a
  // process for each other monitor of `monitors`; `read` reads the desk again after a change.
  DeskCoordinator(std::span<const Monitor> monitors, MonitorReader read, uint64_t seed,
                  ProcessPool& pool, Options options);
  // A monitor's own process, for its room.
  DeskCoordinator(std::span<const Monitor> monitors, MonitorReader read, const MonitorRoom& room,
                  Options options);

  bool First() const { return pool_ != nullptr; }
  // Where this process's window goes, and the scale its monitor declares.
  const MonitorRoom& Room() const { return room_; }
  const DeskPointer& Pointer() const { return pointer_; }
  // The other monitors' rooms that have no process: more than the first process keeps
  // (kMaxMonitorProcesses), one whose process could not start or failed. The next change
  // of the desk tries them again; a backend may cover them meanwhile.
  std::span<const MonitorRoom> Unstarted() const { return unstarted_; }

  // The first process starts the other monitors' processes, once its own window is up.
  void StartOthers();

  // The system has reported a change of the desk.
  void Reported(uint64_t nowMs);
  // When the desk is next read, for a loop that waits; nullopt when no change is pending.
  std::optional<uint64_t> FollowAt() const { return followAt_; }
  enum class Followed {
    NotDue,  // no change pending, or the reports have not stopped yet
    Placed,  // the desk is read, Room() is where this process's window goes now
    Ends,    // a monitor's process whose monitor has gone or changed ends itself
  };
  // Reads the desk again, once due. The first process moves to the primary, keeping its
  // room, and stops and starts the others' processes as their monitors changed; a
  // monitor's process moves with its monitor while that keeps its size and scale.
  Followed Follow(uint64_t nowMs);

  // What the end of one of the others' processes means.
  enum class End {
    Input,    // it ended with status 0, its monitor as it was or only moved: the saver ends
    Changed,  // it ended with status 0 as its monitor went or changed: the desk is read again
    Failed,   // it failed, told in one line on stderr: its room is left without a process
  };
  End Ended(const ProcessEnd& end, uint64_t nowMs);
  // The ends a pool reported at once, heard in order: Input as soon as one was input (the
  // rest no longer matter), else Failed when any failed, else Changed.
  End Ended(std::span<const ProcessEnd> ends, uint64_t nowMs);

 private:
  void Start(const MonitorRoom& room);

  MonitorReader read_;
  ProcessPool* pool_ = nullptr;
  Options options_;
  MonitorRoom room_;
  DeskPointer pointer_;
  std::vector<MonitorRoom> running_;    // the others' rooms with a process
  std::vector<MonitorRoom> unstarted_;  // ... and those without
  std::vector<MonitorRoom> planned_;    // until StartOthers
  std::optional<uint64_t> followAt_;
};
