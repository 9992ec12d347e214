/*
 * Plans the rooms of a desk and keeps them in step with its monitors. Whether others_ holds a
 * value decides the role: the first process plans for the whole desk, while a monitor's process
 * only tracks its own room.
 */
#include "platform/win32/saver_desk.h"

#include "platform/win32/desk_monitors.h"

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

bool SaverDesk::Ended(size_t other) {
  // A copy, because Stop erases the entry that Rooms() refers to.
  const MonitorRoom ended = others_->Rooms()[other];
  if (MovedRoom(ended, DeskMonitors())) return false;
  others_->Stop(ended.monitor);
  return true;
}
