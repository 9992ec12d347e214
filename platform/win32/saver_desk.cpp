#include "platform/win32/saver_desk.h"

#include <cstdio>
#include <iostream>
#include <string>

#include "platform/win32/desk_monitors.h"

namespace {

// A program's own status reads in decimal; Windows' codes for a crash (0xC0000005) in
// hexadecimal, as Windows writes them.
std::string StatusText(unsigned long status) {
  if (status < 0x10000) return std::to_string(status);
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", status);
  return text;
}

}  // namespace

SaverDesk::SaverDesk(uint64_t seed) : SaverDesk(DeskMonitors(), seed) {}

SaverDesk::SaverDesk(const std::vector<Monitor>& monitors, uint64_t seed)
    : pointer_(monitors), others_(std::in_place) {
  DeskRooms rooms = PlanDeskRooms(monitors, seed);
  room_ = rooms.primary;
  planned_ = std::move(rooms.others);
}

SaverDesk::SaverDesk(const MonitorRoom& room) : room_(room), pointer_(DeskMonitors()) {}

void SaverDesk::StartOthers() {
  if (!others_) return;
  for (const MonitorRoom& room : planned_) others_->Start(room);
  // Emptied so that a second call starts nothing twice.
  planned_.clear();
}

bool SaverDesk::Follow() {
  const std::vector<Monitor> monitors = DeskMonitors();
  if (others_) {
    // The same seed plans the same rooms for the monitors that are still there.
    const DeskRooms next = PlanDeskRooms(monitors, room_.seed);
    if (next.primary.area.Empty()) return true;  // no monitor at all: stay until one comes
    const DeskChange change = ChangeDesk(others_->Rooms(), next);
    for (const std::string& monitor : change.stop) others_->Stop(monitor);
    for (const MonitorRoom& room : change.start) others_->Start(room);
    room_ = next.primary;
  } else {
    const std::optional<MonitorRoom> moved = MovedRoom(room_, monitors);
    // Without a value this process cannot go on in its room, and room_ and the pointer stay
    // untouched.
    if (!moved) return false;
    room_ = *moved;
  }
  pointer_.Follow(room_.area);
  return true;
}

SaverDesk::OtherEnd SaverDesk::Ended(size_t other) {
  const MonitorRoom ended = others_->Rooms()[other];
  const unsigned long status = others_->ExitStatus(other);
  if (status != 0) {
    std::cerr << kSaverProgram << ": the room on monitor " << ended.monitor << " ended with status "
              << StatusText(status) << '\n';
    others_->Stop(ended.monitor);
    return OtherEnd::Failed;
  }
  if (MovedRoom(ended, DeskMonitors())) return OtherEnd::Input;
  others_->Stop(ended.monitor);
  return OtherEnd::Changed;
}
