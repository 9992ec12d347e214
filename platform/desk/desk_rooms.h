// A room on every monitor. The program started for the saver shows the primary monitor's
// room and starts itself once for each other monitor; each such process is told its
// monitor's name, place, scale and seed by one internal command-line argument, and shows
// a game of its own there.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/desk/monitor.h"

struct MonitorRoom {
  std::string monitor;  // the monitor's name, by which its process finds it after a change
  Rect area;            // in desktop coordinates
  double scale = 1.0;   // the scale the desktop declares for that monitor
  uint64_t seed = 0;    // the room's random seed
  bool operator==(const MonitorRoom&) const = default;
};

// The primary's room (an empty area when there is no monitor) and one room per other
// distinct monitor area; mirrored monitors share one. Without a monitor marked primary,
// the first listed is. The primary's room keeps `primarySeed`; every other room's seed is
// drawn from it and the monitor's name and place, so each differs and a run can be repeated.
struct DeskRooms {
  MonitorRoom primary;
  std::vector<MonitorRoom> others;
};
DeskRooms PlanDeskRooms(std::span<const Monitor> monitors, uint64_t primarySeed);

// What the first process does when the desk changes, given the other rooms now running:
// a room whose monitor is gone, or changed size or scale, stops; a monitor without a room
// gets one. A room whose monitor only moved goes on: its process moves its window there.
struct DeskChange {
  std::vector<std::string> stop;  // monitor names
  std::vector<MonitorRoom> start;
};
DeskChange ChangeDesk(std::span<const MonitorRoom> running, const DeskRooms& next);

// What a monitor's process does when the desk changes: its monitor, found by name, has
// only moved (the same size and scale, and still not the primary): the room where it is
// now. nullopt when it has gone or changed, and the first process stops this one.
std::optional<MonitorRoom> MovedRoom(const MonitorRoom& room, std::span<const Monitor> monitors);

// The top-left corner of the area all monitors cover: pointer positions counted from it
// are never negative, whichever monitor lies left of or above the primary.
struct DeskPoint {
  int x = 0;
  int y = 0;
};
DeskPoint DeskOrigin(std::span<const Monitor> monitors);

// The internal argument that starts a monitor's own process, and its reading back:
// "--monitor-room=WIDTHxHEIGHT+LEFT+TOP,SCALE,SEED,NAME" (LEFT and TOP may be negative,
// written "+-1280"). Not for users: the program writes it for itself.
inline constexpr std::string_view kMonitorRoomOption = "--monitor-room=";
std::string MonitorRoomArgument(const MonitorRoom& room);
// The room an argument describes; nullopt for any other argument. A malformed value of
// this option throws std::invalid_argument.
std::optional<MonitorRoom> ParseMonitorRoomArgument(std::string_view argument);
