// The tests' pointer on a wlroots compositor: a virtual pointer driven by lines on standard
// input, each answered with "ok" once the compositor has handled it.
//   at X Y W H   moves to (X, Y) of a desk W x H logical pixels
//   click        presses and releases the left button
//   wheel        turns the wheel one notch down
#include <linux/input-event-codes.h>
#include <wayland-client.h>
#include <wlr-virtual-pointer-unstable-v1-client-protocol.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

// Filled in by Global during the first roundtrip in main; a pointer stays null if its interface is
// not announced.
struct Globals {
  wl_seat* seat = nullptr;
  zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void Global(void* data, wl_registry* registry, uint32_t name, const char* interface,
            uint32_t /*version*/) {
  auto& globals = *static_cast<Globals*>(data);
  const std::string_view is(interface);
  // The first seat announced is kept and later ones are passed over. Version 1 of both interfaces
  // covers the requests main sends.
  if (is == wl_seat_interface.name && globals.seat == nullptr) {
    globals.seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
  } else if (is == zwlr_virtual_pointer_manager_v1_interface.name) {
    globals.manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
        wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
  }
}

// libwayland calls through the listener's entries, so this one must exist even though a removal
// changes nothing here.
void GlobalRemove(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

int Fail(const char* what) {
  std::fprintf(stderr, "qg_virtual_pointer: %s\n", what);
  return 1;
}

}  // namespace

int main() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return Fail("no Wayland compositor");
  Globals globals;
  static const wl_registry_listener kListener{.global = Global, .global_remove = GlobalRemove};
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, &globals);
  // The registry's announcements have been dispatched when this returns; before it, globals is
  // still empty.
  wl_display_roundtrip(display);
  if (globals.manager == nullptr) return Fail("the compositor has no virtual pointers");
  zwlr_virtual_pointer_v1* pointer =
      zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
  uint32_t time = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    // A made-up clock in milliseconds that moves on with each command: 10 for the first line, 20
    // for the second.
    time += 10;
    if (command == "at") {
      uint32_t x = 0;
      uint32_t y = 0;
      uint32_t width = 0;
      uint32_t height = 0;
      words >> x >> y >> width >> height;
      // The position is a fraction of the given extent: x = 2560 of 3200 lies at 0.8 of the desk's
      // width.
      zwlr_virtual_pointer_v1_motion_absolute(pointer, time, x, y, width, height);
    } else if (command == "click") {
      zwlr_virtual_pointer_v1_button(pointer, time, BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
      // Closes the press as an event group of its own; the release is closed by the frame shared
      // by the commands below.
      zwlr_virtual_pointer_v1_frame(pointer);
      zwlr_virtual_pointer_v1_button(pointer, time, BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
    } else if (command == "wheel") {
      zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
      // One discrete step with a distance of 15, which as wl_fixed is 15 * 256 = 3840; positive
      // values scroll down.
      zwlr_virtual_pointer_v1_axis_discrete(pointer, time, WL_POINTER_AXIS_VERTICAL_SCROLL,
                                            wl_fixed_from_int(15), 1);
    } else {
      return Fail(("unknown command: " + line).c_str());
    }
    zwlr_virtual_pointer_v1_frame(pointer);
    // Sends the buffered requests and waits until the compositor has processed them, which is what
    // "ok" promises.
    if (wl_display_roundtrip(display) < 0) return Fail("lost the compositor");
    // endl also flushes: into a pipe, a bare newline could stay in the buffer while the test waits
    // for its answer.
    std::cout << "ok" << std::endl;
  }
  // Reached at the end of input; objects go before the connection they belong to.
  zwlr_virtual_pointer_v1_destroy(pointer);
  zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
  wl_seat_destroy(globals.seat);
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  return 0;
}
