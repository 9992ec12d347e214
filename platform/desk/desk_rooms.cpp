/*
 * Turns a list of monitors into rooms and keeps them in step with the desk as it changes.
 * PlanDeskRooms makes the plan, ChangeDesk compares it with the rooms now running, and MovedRoom
 * does both for a single room from that room's own side. MonitorRoomArgument and
 * ParseMonitorRoomArgument carry a room to its process as text, so the two must keep the same
 * order of fields. Nothing is remembered between calls.
 */
#include "platform/desk/desk_rooms.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "platform/geometry/area_text.h"

namespace {

// SplitMix64's finaliser: neighbouring inputs give unrelated outputs.
uint64_t Mix(uint64_t value) {
  value += 0x9e3779b97f4a7c15ULL;
  value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9ULL;
  value = (value ^ (value >> 27U)) * 0x94d049bb133111ebULL;
  return value ^ (value >> 31U);
}

// A monitor's room seed: FNV-1a over its name, then its place (which tells apart
// monitors the system leaves unnamed), mixed with the primary's seed.
uint64_t SeedOf(const Monitor& monitor, uint64_t primarySeed) {
  uint64_t hash = 0xcbf29ce484222325ULL;
  const auto add = [&hash](uint64_t byte) {
    hash ^= byte;
    hash *= 0x100000001b3ULL;
  };
  // The cast keeps a byte above 127 from being sign-extended to 64 bits where char is signed,
  // which would change the seed between platforms.
  for (const char c : monitor.name) add(static_cast<unsigned char>(c));
  for (const int coordinate : {monitor.area.left, monitor.area.top}) {
    for (unsigned shift = 0; shift < 32; shift += 8) {
      add((static_cast<uint32_t>(coordinate) >> shift) & 0xffU);
    }
  }
  return Mix(primarySeed ^ hash);
}

MonitorRoom RoomOn(const Monitor& monitor, uint64_t seed) {
  return {monitor.name, monitor.area, monitor.scale, seed};
}

[[noreturn]] void Malformed(std::string_view argument) {
  throw std::invalid_argument("malformed " + std::string(argument));
}

}  // namespace

DeskRooms PlanDeskRooms(std::span<const Monitor> monitors, uint64_t primarySeed) {
  std::vector<Monitor> shown;
  for (const Monitor& monitor : monitors) {
    if (monitor.area.Empty()) continue;
    // Areas must match exactly to count as mirrored; two that merely overlap get a room each.
    auto same = std::find_if(shown.begin(), shown.end(),
                             [&](const Monitor& known) { return known.area == monitor.area; });
    if (same == shown.end()) {
      shown.push_back(monitor);
    } else if (monitor.primary && !same->primary) {
      *same = monitor;  // a mirrored pair is known by its primary
    }
  }
  DeskRooms rooms;
  if (shown.empty()) return rooms;
  auto primary =
      std::find_if(shown.begin(), shown.end(), [](const Monitor& m) { return m.primary; });
  if (primary == shown.end()) primary = shown.begin();
  rooms.primary = RoomOn(*primary, primarySeed);
  for (auto it = shown.begin(); it != shown.end(); ++it) {
    if (it != primary) rooms.others.push_back(RoomOn(*it, SeedOf(*it, primarySeed)));
  }
  return rooms;
}

DeskChange ChangeDesk(std::span<const MonitorRoom> running, const DeskRooms& next) {
  DeskChange change;
  const auto keeps = [](const MonitorRoom& now, const MonitorRoom& then) {
    // The place is left out, so a monitor that only moved keeps its room. Scales can be compared
    // exactly: to_chars without a precision writes text that reads back as the same double.
    return now.monitor == then.monitor && now.area.Width() == then.area.Width() &&
           now.area.Height() == then.area.Height() && now.scale == then.scale;
  };
  // A monitor that changed size or scale fails both searches, so its name is in stop and its new
  // room in start.
  for (const MonitorRoom& room : running) {
    if (std::none_of(next.others.begin(), next.others.end(),
                     [&](const MonitorRoom& wanted) { return keeps(wanted, room); })) {
      change.stop.push_back(room.monitor);
    }
  }
  for (const MonitorRoom& wanted : next.others) {
    if (std::none_of(running.begin(), running.end(),
                     [&](const MonitorRoom& room) { return keeps(wanted, room); })) {
      change.start.push_back(wanted);
    }
  }
  return change;
}

std::optional<MonitorRoom> MovedRoom(const MonitorRoom& room, std::span<const Monitor> monitors) {
  // The seeds of the plan matter not: a room that goes on keeps its own.
  const DeskRooms next = PlanDeskRooms(monitors, room.seed);
  // The plan lists the primary apart from the others, so a room whose monitor has become the
  // primary is found in no entry and ends here too.
  if (!ChangeDesk({&room, 1}, next).stop.empty()) return std::nullopt;
  MonitorRoom moved = room;
  for (const MonitorRoom& other : next.others) {
    if (other.monitor == room.monitor) moved.area = other.area;
  }
  return moved;
}

DeskPoint DeskOrigin(std::span<const Monitor> monitors) {
  Rect all;
  // Union ignores the empty rectangle it starts from, so (0, 0) does not pull the corner: a lone
  // monitor at left 100 gives 100, not 0.
  for (const Monitor& monitor : monitors) all = Union(all, monitor.area);
  return {all.left, all.top};
}

std::string MonitorRoomArgument(const MonitorRoom& room) {
  char scale[32];
  const auto written = std::to_chars(scale, scale + sizeof scale, room.scale);
  // The name goes last because it is the one field that may hold a comma; the reader takes all
  // that remains.
  return std::string(kMonitorRoomOption) + AreaText(room.area) + "," +
         std::string(scale, written.ptr) + "," + std::to_string(room.seed) + "," + room.monitor;
}

std::optional<MonitorRoom> ParseMonitorRoomArgument(std::string_view argument) {
  if (!argument.starts_with(kMonitorRoomOption)) return std::nullopt;
  std::string_view rest = argument.substr(kMonitorRoomOption.size());
  MonitorRoom room;
  const std::optional<Rect> area = TakeArea(rest);
  // Written as !(scale > 0.0) so that a NaN, which from_chars accepts, is refused as well.
  if (!area || !TakeChar(rest, ',') || !TakeNumber(rest, room.scale) || !TakeChar(rest, ',') ||
      !TakeNumber(rest, room.seed) || !TakeChar(rest, ',') || !(room.scale > 0.0) ||
      room.scale > 64.0) {
    Malformed(argument);
  }
  room.area = *area;
  room.monitor = std::string(rest);
  return room;
}
