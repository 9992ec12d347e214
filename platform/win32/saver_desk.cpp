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
  planned_.clear();
}
