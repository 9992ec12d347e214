// One buffer of pixels shared with the compositor: memory of the program's own (a memfd,
// gone with the program however it ends), as XRGB8888, which every compositor takes and
// which is this machine's 0xAARRGGBB pixel as the scene holds it, so nothing is converted.
// Fresh memory is zero: an opaque black buffer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/shell/shell.h"

struct wl_buffer;
struct wl_shm;

class ShmBuffer {
 public:
  ShmBuffer(wl_shm* shm, ScreenSize size);
  ~ShmBuffer();
  ShmBuffer(const ShmBuffer&) = delete;
  ShmBuffer& operator=(const ShmBuffer&) = delete;

  wl_buffer* Buffer() const { return buffer_; }
  uint32_t* Row(int y) const { return pixels_ + static_cast<ptrdiff_t>(y) * size_.width; }

  // Attached and committed: the compositor reads it until it gives it back.
  bool Busy() const { return busy_; }
  void SetBusy() { busy_ = true; }

 private:
  ScreenSize size_;
  size_t bytes_ = 0;
  uint32_t* pixels_ = nullptr;
  wl_buffer* buffer_ = nullptr;
  bool busy_ = false;
};
