// The seat's keyboard and pointer, as they come and go: what they do reported as the form
// hears it, with the surface the pointer is on. The cursor is hidden over the program's
// surfaces, which are all it hears of.
#pragma once

#include <cstdint>
#include <functional>

struct wl_keyboard;
struct wl_pointer;
struct wl_seat;
struct wl_surface;

struct SeatEvents {
  std::function<void(int key)> keyDown;
  // Buttons numbered as ShellEvents::mouseDown numbers them; the wheel as kWheelButton.
  std::function<void(wl_surface* surface, int button)> buttonDown;
  // The pointer entered the surface or moved on it, in its logical coordinates.
  std::function<void(wl_surface* surface, double x, double y)> pointerAt;
};

class SeatInput {
 public:
  // Takes the seat, just bound, and releases it at the end.
  SeatInput(wl_seat* seat, SeatEvents events);
  ~SeatInput();
  SeatInput(const SeatInput&) = delete;
  SeatInput& operator=(const SeatInput&) = delete;

 private:
  static SeatInput& Of(void* data);
  // Takes the keyboard and pointer the seat has now, and lets go of those it has no more.
  void Capabilities(uint32_t capabilities);
  void ReleaseKeyboard();
  void ReleasePointer();
  // The pointer at (x, y), in wl_fixed_t, on the surface it is on.
  void PointerAt(int32_t x, int32_t y);

  wl_seat* seat_;
  SeatEvents events_;
  wl_keyboard* keyboard_ = nullptr;
  wl_pointer* pointer_ = nullptr;
  wl_surface* on_ = nullptr;  // the surface the pointer is over, none while it is elsewhere
};
