// Memory shared with the X server (MIT-SHM): pixels written into it are put on a window
// with a short request, read by the server where they lie, instead of being sent through
// the connection. Only a server on this machine that has the extension can take it.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <cstdint>
#include <memory>

class X11SharedMemory {
 public:
  // Memory for this many pixels attached to the display's server, or nothing where the
  // server has no MIT-SHM or cannot attach it (a server elsewhere on the network).
  static std::unique_ptr<X11SharedMemory> Attach(Display* display, size_t pixels);
  ~X11SharedMemory();
  X11SharedMemory(const X11SharedMemory&) = delete;
  X11SharedMemory& operator=(const X11SharedMemory&) = delete;

  uint32_t* Pixels() const { return reinterpret_cast<uint32_t*>(segment_.shmaddr); }
  size_t Size() const { return pixels_; }
  // For XShmPutImage: an image's obdata.
  XShmSegmentInfo* Segment() { return &segment_; }

 private:
  X11SharedMemory(Display* display, const XShmSegmentInfo& segment, size_t pixels)
      : display_(display), segment_(segment), pixels_(pixels) {}

  Display* display_;
  XShmSegmentInfo segment_;
  size_t pixels_;
};
