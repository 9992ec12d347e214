// The outputs the first process covers black: those whose rooms have no process (more
// than it keeps, or one that failed), so that no output shows the desktop while the saver
// runs. Input on them counts as input anywhere does.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/desk/desk_rooms.h"
#include "platform/wayland/output_cover.h"
#include "platform/wayland/shm_buffer.h"

struct wl_surface;
class WaylandGlobals;

class BlackCovers {
 public:
  explicit BlackCovers(WaylandGlobals& globals) : globals_(globals) {}

  // Covers the outputs of these rooms, found by name, and no others.
  void Cover(std::span<const MonitorRoom> rooms);
  // Puts a black buffer on each cover the compositor has sized anew, and drops those it
  // closed.
  void Flush();
  // The desk area of the output under this surface; nullopt for a surface that is no cover.
  std::optional<Rect> AreaOf(const wl_surface* surface) const;

 private:
  struct Black {
    std::string monitor;
    Rect area;
    std::unique_ptr<OutputCover> cover;
    std::unique_ptr<ShmBuffer> buffer;
  };
  WaylandGlobals& globals_;
  std::vector<Black> covers_;
};
