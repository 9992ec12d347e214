/*
 * Keeps a list of borderless black windows, each with its desktop area. Open adds to the list and
 * Close empties it; in between, events are matched to a cover by SDL's window id, to repaint it or
 * to turn its coordinates into the desktop's.
 */
#include "platform/sdl/sdl_covers.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

SdlCovers::~SdlCovers() {
  Close();
}

void SdlCovers::Close() {
  for (const Cover& cover : covers_) SDL_DestroyWindow(cover.window);
  // Emptying the list lets the destructor call this again without harm.
  covers_.clear();
}

std::vector<Monitor> SdlCovers::Monitors() {
  std::vector<Monitor> monitors;
  const int count = SDL_GetNumVideoDisplays();
  for (int i = 0; i < count; ++i) {
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
    monitors.push_back({{bounds.x, bounds.y, bounds.x + bounds.w, bounds.y + bounds.h}, i == 0});
  }
  return monitors;
}

void SdlCovers::Open(std::span<const MonitorWindow> windows) {
  for (const MonitorWindow& placed : windows) {
    if (placed.showsScene) continue;
    const Rect& a = placed.area;
    SDL_Window* window = SDL_CreateWindow(
        "Quenbry Gate", a.left, a.top, a.Width(), a.Height(),
        SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP);
    if (window == nullptr)
      throw std::runtime_error(std::string("SDL_CreateWindow: ") + SDL_GetError());
    // Listed before painting, because Repaint looks the window up here.
    covers_.push_back({window, a});
    Repaint(SDL_GetWindowID(window));
  }
}

const SdlCovers::Cover* SdlCovers::Find(uint32_t windowId) const {
  for (const Cover& cover : covers_) {
    if (SDL_GetWindowID(cover.window) == windowId) return &cover;
  }
  return nullptr;
}

bool SdlCovers::Repaint(uint32_t windowId) {
  const Cover* cover = Find(windowId);
  if (cover == nullptr) return false;
  SDL_Surface* surface = SDL_GetWindowSurface(cover->window);
  if (surface != nullptr) {
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(cover->window);
  }
  // True means the window is a cover, even if no surface could be had to paint.
  return true;
}

bool SdlCovers::Offset(uint32_t windowId, int& dx, int& dy) const {
  const Cover* cover = Find(windowId);
  if (cover == nullptr) return false;
  // With a cover at left 1920, x 10 in its window is 1930 on the desktop. Both outputs stay
  // untouched for other windows.
  dx = cover->area.left;
  dy = cover->area.top;
  return true;
}
