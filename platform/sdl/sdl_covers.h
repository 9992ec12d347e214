// Black windows over the monitors that do not show the scene, for the full-screen saver
// on a desktop of several monitors.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/monitor_layout.h"

struct SDL_Window;

class SdlCovers {
 public:
  SdlCovers() = default;
  ~SdlCovers();
  SdlCovers(const SdlCovers&) = delete;
  SdlCovers& operator=(const SdlCovers&) = delete;

  // The desktop's monitors as SDL lists them; the first is the primary.
  static std::vector<Monitor> Monitors();

  // Closes the covers; SDL must still be running.
  void Close();
  // Opens a black window over each placed window that does not show the scene.
  void Open(std::span<const MonitorWindow> windows);
  // Paints a cover black again; false when the window is not a cover.
  bool Repaint(uint32_t windowId);
  // How far a cover's top-left corner lies from the point (x, y) of the desktop; nothing
  // when the window is not a cover.
  bool Offset(uint32_t windowId, int& dx, int& dy) const;

 private:
  struct Cover {
    SDL_Window* window;
    Rect area;
  };
  const Cover* Find(uint32_t windowId) const;

  std::vector<Cover> covers_;
};
