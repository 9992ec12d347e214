#include "platform/x11/x11_desk.h"

#include <X11/Xatom.h>
#include <X11/extensions/dpms.h>
// Xrandr.h brings XRender's Picture, a name the pictures of this program have.
#define Picture XRenderPicture
#include <X11/extensions/Xrandr.h>
#undef Picture

#include <string>

std::vector<Monitor> DeskMonitors(Display* display, double scale) {
  const Window root = DefaultRootWindow(display);
  std::vector<Monitor> monitors;
  int eventBase = 0;
  int errorBase = 0;
  int count = 0;
  XRRMonitorInfo* listed = XRRQueryExtension(display, &eventBase, &errorBase) != 0
                               ? XRRGetMonitors(display, root, True, &count)
                               : nullptr;
  for (int i = 0; i < count; ++i) {
    const XRRMonitorInfo& m = listed[i];
    char* name = m.name != None ? XGetAtomName(display, m.name) : nullptr;
    monitors.push_back({{m.x, m.y, m.x + m.width, m.y + m.height},
                        m.primary != 0,
                        name != nullptr ? name : "",
                        scale});
    if (name != nullptr) XFree(name);
  }
  if (listed != nullptr) XRRFreeMonitors(listed);
  if (monitors.empty()) {
    const int screen = DefaultScreen(display);
    monitors.push_back(
        {{0, 0, DisplayWidth(display, screen), DisplayHeight(display, screen)}, true, "", scale});
  }
  return monitors;
}

DeskChanges::DeskChanges(Display* display, Window window) {
  int eventBase = 0;
  int errorBase = 0;
  if (XRRQueryExtension(display, &eventBase, &errorBase) == 0) return;
  eventBase_ = eventBase;
  // The server keeps the first selection a connection makes on a window and ignores any
  // later one: SDL has made its own on the root window (output changes only). A window of
  // the saver's own hears of every change on the screen all the same.
  XRRSelectInput(display, window,
                 RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask | RROutputChangeNotifyMask);
}

bool DeskChanges::Reported(XEvent& event) const {
  if (!eventBase_) return false;
  if (event.type != *eventBase_ + RRScreenChangeNotify && event.type != *eventBase_ + RRNotify) {
    return false;
  }
  XRRUpdateConfiguration(&event);
  return true;
}

bool DisplayAsleep(Display* display) {
  int eventBase = 0;
  int errorBase = 0;
  if (DPMSQueryExtension(display, &eventBase, &errorBase) == 0 || DPMSCapable(display) == 0) {
    return false;
  }
  CARD16 level = DPMSModeOn;
  BOOL enabled = False;
  return DPMSInfo(display, &level, &enabled) != 0 && enabled != 0 && level != DPMSModeOn;
}
