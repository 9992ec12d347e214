/*
 * Keeps two lists in step with the desk: rooms with a running process and rooms without one. A
 * report only sets a deadline; once it passes, Follow reads the monitors and, in the first
 * process, stops and starts processes to match. Ended takes a room off the running list and
 * decides whether that end means input, failure or another reading of the desk.
 */
#include "platform/desk/desk_coordinator.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>
#include <utility>

DeskCoordinator::DeskCoordinator(std::span<const Monitor> monitors, MonitorReader read,
                                 uint64_t seed, ProcessPool& pool, Options options)
    : read_(std::move(read)), pool_(&pool), options_(std::move(options)), pointer_(monitors) {
  DeskRooms rooms = PlanDeskRooms(monitors, seed);
  room_ = std::move(rooms.primary);
  planned_ = std::move(rooms.others);
}

DeskCoordinator::DeskCoordinator(std::span<const Monitor> monitors, MonitorReader read,
                                 const MonitorRoom& room, Options options)
    : read_(std::move(read)), options_(std::move(options)), room_(room), pointer_(monitors) {}

void DeskCoordinator::StartOthers() {
  // The exchange empties the plan, so a second call starts nothing.
  for (const MonitorRoom& room : std::exchange(planned_, {})) Start(room);
}

void DeskCoordinator::Start(const MonitorRoom& room) {
  // At the limit the pool isn't asked at all; the room just joins the unstarted ones.
  if (running_.size() < kMaxMonitorProcesses && pool_->Start(room)) {
    running_.push_back(room);
  } else {
    unstarted_.push_back(room);
  }
}

void DeskCoordinator::Reported(uint64_t nowMs) {
  // Each report pushes the deadline back: reports at 1000 and 1100 make the desk due at 1250.
  followAt_ = nowMs + kDeskSettleMs;
}

DeskCoordinator::Followed DeskCoordinator::Follow(uint64_t nowMs) {
  if (!followAt_ || nowMs < *followAt_) return Followed::NotDue;
  followAt_.reset();
  const std::vector<Monitor> monitors = read_();
  if (First()) {
    // The same seed plans the same rooms for the monitors that are still there.
    const DeskRooms next = PlanDeskRooms(monitors, room_.seed);
    // Returning here leaves the running processes and the pointer's area untouched.
    if (next.primary.area.Empty()) return Followed::Placed;  // no monitor: stay until one comes
    const DeskChange change = ChangeDesk(running_, next);
    for (const std::string& monitor : change.stop) {
      pool_->Stop(monitor);
      // Stopped rooms leave the list before any start, so their places count as free under the
      // limit.
      std::erase_if(running_, [&](const MonitorRoom& room) { return room.monitor == monitor; });
    }
    // Every room without a process is among those to start: each is tried again.
    unstarted_.clear();
    for (const MonitorRoom& room : change.start) Start(room);
    room_ = next.primary;
  } else if (const std::optional<MonitorRoom> moved = MovedRoom(room_, monitors)) {
    room_ = *moved;
  } else if (options_.roomEndsWithItsMonitor) {
    return Followed::Ends;
  }
  pointer_.Follow(room_.area);
  return Followed::Placed;
}

DeskCoordinator::End DeskCoordinator::Ended(const ProcessEnd& end, uint64_t nowMs) {
  const auto ended = std::find_if(running_.begin(), running_.end(), [&](const MonitorRoom& room) {
    return room.monitor == end.monitor;
  });
  if (ended == running_.end()) throw std::logic_error("the end of a process not started");
  // Copied because the erase invalidates what the iterator points to.
  const MonitorRoom room = *ended;
  running_.erase(ended);
  if (!end.failure.empty()) {
    std::cerr << options_.program << ": the room on monitor " << room.monitor << " ended with "
              << end.failure << '\n';
    unstarted_.push_back(room);
    return End::Failed;
  }
  // Input on that monitor ended its process, unless the monitor has just gone or changed,
  // and the system moving the pointer off it was taken for the user's move.
  if (MovedRoom(room, read_())) return End::Input;
  // Due at once, with no settling time; a deadline already pending is kept.
  if (!followAt_) followAt_ = nowMs;
  return End::Changed;
}

DeskCoordinator::End DeskCoordinator::Ended(std::span<const ProcessEnd> ends, uint64_t nowMs) {
  End heard = End::Changed;
  for (const ProcessEnd& end : ends) {
    switch (Ended(end, nowMs)) {
      case End::Input:
        // The ends after this one are not handled, so their rooms stay in running_.
        return End::Input;
      case End::Failed:
        heard = End::Failed;
        break;
      case End::Changed:
        break;
    }
  }
  return heard;
}
