/*
 * Turns the seat's Wayland events into the three callbacks of SeatEvents. The seat's capabilities
 * event decides which devices are held; their listeners then report key presses, button presses,
 * wheel turns and positions. Enter and leave keep on_ at the surface under the pointer, and
 * without one no pointer event is passed on. The listeners are static because libwayland keeps
 * their address, and each finds its object through the data pointer.
 */
#include "platform/wayland/seat_input.h"

#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>

#include <utility>

#include "platform/shell/shell.h"

namespace {

// Linux's button codes as the form numbers buttons: left, middle, right, then the others.
int ButtonNumber(uint32_t code) {
  switch (code) {
    case BTN_LEFT:
      return 1;
    case BTN_MIDDLE:
      return 2;
    case BTN_RIGHT:
      return 3;
    default:
      // The codes run left, right, middle, then the others, so the one just after BTN_MIDDLE gives
      // 1 + 3 = 4 and the next 5. A code below BTN_LEFT counts as the left button.
      return code > BTN_MIDDLE ? static_cast<int>(code - BTN_MIDDLE) + 3 : 1;
  }
}

}  // namespace

SeatInput::SeatInput(wl_seat* seat, SeatEvents events) : seat_(seat), events_(std::move(events)) {
  static const wl_seat_listener kSeatListener{
      .capabilities = [](void* data, wl_seat* /*seat*/,
                         uint32_t capabilities) { Of(data).Capabilities(capabilities); },
      .name = [](void* /*data*/, wl_seat* /*seat*/, const char* /*name*/) {},
  };
  // The capabilities arrive with a later dispatch, so no device is held when the constructor
  // returns.
  wl_seat_add_listener(seat_, &kSeatListener, this);
}

// No capabilities at all lets go of both devices by the usual path, before the seat they came
// from.
SeatInput::~SeatInput() {
  Capabilities(0);
  // A release tells the compositor too, but older versions lack the request; there only the
  // program's own object is destroyed.
  if (wl_seat_get_version(seat_) >= WL_SEAT_RELEASE_SINCE_VERSION) {
    wl_seat_release(seat_);
  } else {
    wl_seat_destroy(seat_);
  }
}

SeatInput& SeatInput::Of(void* data) {
  return *static_cast<SeatInput*>(data);
}

// Each event tells the whole set, not a difference, so it is compared with what is held: keyboard
// and pointer followed by keyboard alone releases the pointer and leaves the keyboard as it was.
void SeatInput::Capabilities(uint32_t capabilities) {
  // The keymap comes as a file descriptor that is the program's to close, or each new keymap would
  // leave one open.
  static const wl_keyboard_listener kKeyboardListener{
      // The saver reads no key's meaning, only that one was pressed.
      .keymap = [](void* /*data*/, wl_keyboard* /*keyboard*/, uint32_t /*format*/, int32_t fd,
                   uint32_t /*size*/) { close(fd); },
      .enter = [](void* /*data*/, wl_keyboard* /*keyboard*/, uint32_t /*serial*/,
                  wl_surface* /*surface*/, wl_array* /*keys*/) {},
      .leave = [](void* /*data*/, wl_keyboard* /*keyboard*/, uint32_t /*serial*/,
                  wl_surface* /*surface*/) {},
      .key =
          [](void* data, wl_keyboard* /*keyboard*/, uint32_t /*serial*/, uint32_t /*time*/,
             uint32_t key, uint32_t state) {
            SeatInput& self = Of(data);
            // Releases are passed over. An empty callback is tested for first, since calling an
            // empty std::function throws.
            if (state == WL_KEYBOARD_KEY_STATE_PRESSED && self.events_.keyDown) {
              self.events_.keyDown(static_cast<int>(key));
            }
          },
      .modifiers = [](void* /*data*/, wl_keyboard* /*keyboard*/, uint32_t /*serial*/,
                      uint32_t /*depressed*/, uint32_t /*latched*/, uint32_t /*locked*/,
                      uint32_t /*group*/) {},
      .repeat_info = [](void* /*data*/, wl_keyboard* /*keyboard*/, int32_t /*rate*/,
                        int32_t /*delay*/) {},
  };
  static const wl_pointer_listener kPointerListener{
      .enter =
          [](void* data, wl_pointer* pointer, uint32_t serial, wl_surface* surface, wl_fixed_t x,
             wl_fixed_t y) {
            // No cursor over the saver.
            wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
            // Set before PointerAt, which reports nothing without a surface. Entering thus reports
            // a position even if the pointer never moves.
            Of(data).on_ = surface;
            Of(data).PointerAt(x, y);
          },
      .leave = [](void* data, wl_pointer* /*pointer*/, uint32_t /*serial*/,
                  wl_surface* /*surface*/) { Of(data).on_ = nullptr; },
      .motion = [](void* data, wl_pointer* /*pointer*/, uint32_t /*time*/, wl_fixed_t x,
                   wl_fixed_t y) { Of(data).PointerAt(x, y); },
      .button =
          [](void* data, wl_pointer* /*pointer*/, uint32_t /*serial*/, uint32_t /*time*/,
             uint32_t button, uint32_t state) {
            SeatInput& self = Of(data);
            if (state == WL_POINTER_BUTTON_STATE_PRESSED && self.on_ != nullptr &&
                self.events_.buttonDown) {
              self.events_.buttonDown(self.on_, ButtonNumber(button));
            }
          },
      .axis =
          [](void* data, wl_pointer* /*pointer*/, uint32_t /*time*/, uint32_t /*axis*/,
             wl_fixed_t value) {
            SeatInput& self = Of(data);
            // Any turn counts as one press of the wheel button, whatever its axis, direction or
            // length; a value of zero is no turn.
            if (value != 0 && self.on_ != nullptr && self.events_.buttonDown) {
              self.events_.buttonDown(self.on_, kWheelButton);
            }
          },
      .frame = [](void* /*data*/, wl_pointer* /*pointer*/) {},
      .axis_source = [](void* /*data*/, wl_pointer* /*pointer*/, uint32_t /*source*/) {},
      .axis_stop = [](void* /*data*/, wl_pointer* /*pointer*/, uint32_t /*time*/,
                      uint32_t /*axis*/) {},
      .axis_discrete = [](void* /*data*/, wl_pointer* /*pointer*/, uint32_t /*axis*/,
                          int32_t /*discrete*/) {},
      .axis_value120 = nullptr,  // not sent to seat version 5, the newest bound
  };
  const bool keyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
  // A device already held is kept, so a repeated event does not add a second listener.
  if (keyboard && keyboard_ == nullptr) {
    keyboard_ = wl_seat_get_keyboard(seat_);
    wl_keyboard_add_listener(keyboard_, &kKeyboardListener, this);
  } else if (!keyboard && keyboard_ != nullptr) {
    ReleaseKeyboard();
  }
  const bool pointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
  if (pointer && pointer_ == nullptr) {
    pointer_ = wl_seat_get_pointer(seat_);
    wl_pointer_add_listener(pointer_, &kPointerListener, this);
  } else if (!pointer && pointer_ != nullptr) {
    ReleasePointer();
  }
}

void SeatInput::ReleaseKeyboard() {
  if (wl_keyboard_get_version(keyboard_) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
    wl_keyboard_release(keyboard_);
  } else {
    wl_keyboard_destroy(keyboard_);
  }
  keyboard_ = nullptr;
}

void SeatInput::ReleasePointer() {
  if (wl_pointer_get_version(pointer_) >= WL_POINTER_RELEASE_SINCE_VERSION) {
    wl_pointer_release(pointer_);
  } else {
    wl_pointer_destroy(pointer_);
  }
  pointer_ = nullptr;
  // No leave event follows once the pointer is released, so the surface is forgotten here.
  on_ = nullptr;
}

// Wayland's fixed-point numbers hold 256ths: 2688 is reported as 10.5.
void SeatInput::PointerAt(wl_fixed_t x, wl_fixed_t y) {
  if (on_ != nullptr && events_.pointerAt) {
    events_.pointerAt(on_, wl_fixed_to_double(x), wl_fixed_to_double(y));
  }
}
