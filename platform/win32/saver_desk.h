// The saver on a desk of several monitors, one process per monitor. The first process,
// started for the saver, shows the primary's room and starts one process for each other
// monitor; a monitor's process shows the room its argument names. When the desk changes,
// each finds where its window goes now.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/desk/desk_pointer.h"
#include "platform/desk/desk_rooms.h"
#include "platform/win32/process_pool.h"

// How the .scr's lines on stderr begin.
inline constexpr const char* kSaverProgram = "Quenbrygate.scr";

class SaverDesk {
 public:
  // The first process, its room seeded with `seed`.
  explicit SaverDesk(uint64_t seed);
  // A monitor's process, for its room.
  explicit SaverDesk(const MonitorRoom& room);

  bool First() const { return others_.has_value(); }
  // Where this process's window goes, and the scale its monitor declares.
  const MonitorRoom& Room() const { return room_; }
  const DeskPointer& Pointer() const { return pointer_; }

  // The first process starts the other monitors' processes, once its own window is up.
  void StartOthers();
  // Reads the desk again after it changed. The first process moves to the primary,
  // keeping its room, and stops and starts the others' processes as their monitors
  // changed; a monitor's process moves with its monitor. False when its monitor has gone
  // or changed size or scale: that process ends, and the first one starts it again.
  bool Follow();

  // What the end of one of the others' processes means.
  enum class OtherEnd {
    Input,    // its monitor is as it was, and it ended well: input there ended it
    Changed,  // its monitor has changed, which it ended for
    Failed,   // it ended with an error (a status other than 0, a crash)
  };
  // One of the others' processes, at that place in Others(), has ended. Input ends the
  // saver. Where its monitor changed (a DPI change reaches only the windows on that
  // monitor), its room is forgotten and Follow() starts the new one. A process that failed
  // is told on stderr in one line and its room forgotten: its monitor is left as it is
  // and the other rooms go on, until the next change of the desk tries again.
  OtherEnd Ended(size_t other);

  // The others' processes, to wait for.
  std::span<void* const> Others() const {
    return others_ ? others_->Handles() : std::span<void* const>();
  }

 private:
  SaverDesk(const std::vector<Monitor>& monitors, uint64_t seed);

  MonitorRoom room_;
  DeskPointer pointer_;
  std::vector<MonitorRoom> planned_;        // the others' rooms, until the first starts them
  std::optional<MonitorProcesses> others_;  // the first process's
};
