/*
 * Keeps a black surface for each monitor that has a room. Cover matches the rooms to covers_ by
 * monitor, Flush then gives changed covers a buffer, and AreaOf leads from a surface back to its
 * room's area.
 */
#include "platform/wayland/black_covers.h"

#include <wayland-client.h>

#include <algorithm>

#include "platform/wayland/wayland_globals.h"

void BlackCovers::Cover(std::span<const MonitorRoom> rooms) {
  std::erase_if(covers_, [&](const Black& black) {
    return std::none_of(rooms.begin(), rooms.end(),
                        [&](const MonitorRoom& room) { return room.monitor == black.monitor; });
  });
  for (const MonitorRoom& room : rooms) {
    const auto known = std::find_if(covers_.begin(), covers_.end(), [&](const Black& black) {
      return black.monitor == room.monitor;
    });
    if (known != covers_.end()) {
      // A monitor already covered keeps its surface and buffer; only the area that AreaOf reports
      // moves.
      known->area = room.area;
      continue;
    }
    const std::optional<OutputFacts> facts = globals_.Outputs().Named(room.monitor);
    // A monitor the outputs do not know is skipped; a later Cover call tries it again.
    if (!facts) continue;
    covers_.push_back(
        {room.monitor, room.area,
         std::make_unique<OutputCover>(globals_, globals_.Outputs().Find(facts->global),
                                       ScreenSize{facts->area.Width(), facts->area.Height()},
                                       facts->wholeScale),
         nullptr});
  }
}

void BlackCovers::Flush() {
  // Closed covers go first, so the loop draws only on open ones. The next Cover makes a new one if
  // the monitor still has a room.
  std::erase_if(covers_, [](const Black& black) { return black.cover->Closed(); });
  for (Black& black : covers_) {
    if (!black.cover->TakeChange()) continue;
    // Fresh shared memory is black.
    black.buffer = std::make_unique<ShmBuffer>(globals_.Shm(), black.cover->Pixels());
    wl_surface* surface = black.cover->Surface();
    wl_surface_attach(surface, black.buffer->Buffer(), 0, 0);
    wl_surface_damage_buffer(surface, 0, 0, black.cover->Pixels().width,
                             black.cover->Pixels().height);
    // Attach and damage stay pending until this commit applies them together.
    wl_surface_commit(surface);
  }
}

std::optional<Rect> BlackCovers::AreaOf(const wl_surface* surface) const {
  for (const Black& black : covers_) {
    if (black.cover->Surface() == surface) return black.area;
  }
  return std::nullopt;
}
