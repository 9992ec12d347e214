/*
 * Plans a room for each distinct monitor area, works out which rooms stop and start when the desk
 * changes, and passes a room to another process as a command-line argument. A plan from
 * PlanDeskRooms is what ChangeDesk expects as the desk to reach. The argument is written and read
 * here field by field, with Take and TakeChar consuming the text from the front. The functions
 * share no state, and equal input gives equal seeds.
 */
#include "platform/desk_rooms.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <system_error>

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
  for (const char c : monitor.name) add(static_cast<unsigned char>(c));
  for (const int coordinate : {monitor.area.left, monitor.area.top}) {
    // The bytes go in lowest first, whatever the machine's byte order. The unsigned cast gives a
    // negative place fixed bits: -1280 is 0xfffffb00 and adds 00, fb, ff, ff.
    for (unsigned shift = 0; shift < 32; shift += 8) {
      add((static_cast<uint32_t>(coordinate) >> shift) & 0xffU);
    }
  }
  // Name and place both count, so planning again after a monitor moved gives its room another
  // seed.
  return Mix(primarySeed ^ hash);
}

MonitorRoom RoomOn(const Monitor& monitor, uint64_t seed) {
  return {monitor.name, monitor.area, monitor.scale, seed};
}

[[noreturn]] void Malformed(std::string_view argument) {
  throw std::invalid_argument("malformed " + std::string(argument));
}

// Reads a number from the front of `text` and drops it there; the whole number or nothing.
template <typename Number>
bool Take(std::string_view& text, Number& value) {
  // Reading stops at the first character that cannot belong to the number: "1280x1024" gives 1280
  // and leaves "x1024". A number too large for the type is an error, and the text is then left as
  // it was.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end == text.data()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}

bool TakeChar(std::string_view& text, char expected) {
  if (text.empty() || text.front() != expected) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

DeskRooms PlanDeskRooms(std::span<const Monitor> monitors, uint64_t primarySeed) {
  std::vector<Monitor> shown;
  for (const Monitor& monitor : monitors) {
    if (monitor.area.Empty()) continue;
    auto same = std::find_if(shown.begin(), shown.end(),
                             [&](const Monitor& known) { return known.area == monitor.area; });
    // The primary takes over the entry in place, so the list holds one monitor per area and keeps
    // the order in which the areas first came.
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
  // The list is not empty here, so begin() is a monitor that can be read.
  if (primary == shown.end()) primary = shown.begin();
  rooms.primary = RoomOn(*primary, primarySeed);
  for (auto it = shown.begin(); it != shown.end(); ++it) {
    // Compares positions in the list, not the primary flag: if several monitors are marked, the
    // first is the primary and the rest still get rooms.
    if (it != primary) rooms.others.push_back(RoomOn(*it, SeedOf(*it, primarySeed)));
  }
  return rooms;
}

DeskChange ChangeDesk(std::span<const MonitorRoom> running, const DeskRooms& next) {
  DeskChange change;
  // Decides whether a running room can serve a wanted one. Seed and place take no part, since a
  // new plan may differ in both while the room goes on.
  const auto keeps = [](const MonitorRoom& now, const MonitorRoom& then) {
    return now.monitor == then.monitor && now.area.Width() == then.area.Width() &&
           now.area.Height() == then.area.Height() && now.scale == then.scale;
  };
  // Both passes use the same test, so a room that is kept appears in neither list, and a resized
  // monitor appears in both.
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

DeskPoint DeskOrigin(std::span<const Monitor> monitors) {
  Rect all;
  for (const Monitor& monitor : monitors) all = Union(all, monitor.area);
  return {all.left, all.top};
}

std::string MonitorRoomArgument(const MonitorRoom& room) {
  char scale[32];
  // to_chars writes no terminating zero, so the string below is built from the start of the buffer
  // and written.ptr.
  const auto written = std::to_chars(scale, scale + sizeof scale, room.scale);
  const Rect& a = room.area;
  // For a 1280x1024 monitor at (-1280, 0) with scale 1.5, seed 7 and name SIDE, the option is
  // followed by "1280x1024+-1280+0,1.5,7,SIDE".
  return std::string(MonitorRoomOption) + std::to_string(a.Width()) + "x" +
         std::to_string(a.Height()) + "+" + std::to_string(a.left) + "+" + std::to_string(a.top) +
         "," + std::string(scale, written.ptr) + "," + std::to_string(room.seed) + "," +
         room.monitor;
}

std::optional<MonitorRoom> ParseMonitorRoomArgument(std::string_view argument) {
  if (!argument.starts_with(MonitorRoomOption)) return std::nullopt;
  std::string_view rest = argument.substr(MonitorRoomOption.size());
  int width = 0;
  int height = 0;
  MonitorRoom room;
  // from_chars takes no '+' sign, so "+-5" is a place left of or above the desk's origin.
  if (!Take(rest, width) || !TakeChar(rest, 'x') || !Take(rest, height) || !TakeChar(rest, '+') ||
      !Take(rest, room.area.left) || !TakeChar(rest, '+') || !Take(rest, room.area.top) ||
      !TakeChar(rest, ',') || !Take(rest, room.scale) || !TakeChar(rest, ',') ||
      !Take(rest, room.seed) || !TakeChar(rest, ',')) {
    Malformed(argument);
  }
  // The sizes must be known to be positive before the subtractions, which then cannot overflow,
  // while left + width could: left 2147483000 with width 1000 is refused, as it exceeds
  // 2147482647.
  if (width <= 0 || height <= 0 || !(room.scale > 0.0) || room.scale > 64.0 ||
      room.area.left > std::numeric_limits<int>::max() - width ||
      room.area.top > std::numeric_limits<int>::max() - height) {
    Malformed(argument);
  }
  room.area.right = room.area.left + width;
  room.area.bottom = room.area.top + height;
  // Whatever is left is the name, commas included; it may be empty.
  room.monitor = std::string(rest);
  return room;
}
